// The text field's model: its text with a format per unit, the field's
// settings and the formats read and set over ranges.
#include "platform/display/TextField.hpp"

#include <algorithm>

#include "platform/base/Text.hpp"
#include "platform/display/TextFieldParts.hpp"

namespace platform::display {

using namespace textField;

// Each test asks whether the field is set, not what it holds, so a bold of false or a margin of 0
// in `o` does replace the old value.
void TextFormat::merge(const TextFormat& o) {
    if (o.font) font = o.font;
    if (o.size) size = o.size;
    if (o.color) color = o.color;
    if (o.bold) bold = o.bold;
    if (o.italic) italic = o.italic;
    if (o.underline) underline = o.underline;
    if (o.align) align = o.align;
    if (o.leftMargin) leftMargin = o.leftMargin;
    if (o.rightMargin) rightMargin = o.rightMargin;
    if (o.leading) leading = o.leading;
    if (o.letterSpacing) letterSpacing = o.letterSpacing;
}

TextField::TextField() {
    defaultFormat_ = TextFormat("Times New Roman", 12, 0, false, false, false, "left");
    defaultFormat_.leftMargin = 0;
    defaultFormat_.rightMargin = 0;
    defaultFormat_.leading = 0;
}

// The common end of the setters that change text or looks. The flags go up first, so what
// applyAutoSize and the next render look at is already marked stale; render rasterises again when
// it finds rasterDirty_ set.
void TextField::changed() {
    dirty_ = true;
    rasterDirty_ = true;
    applyAutoSize();
    setRequiresRedraw();
}

// Keeps one entry per distinct format, so units with equal formats share an index and runs can be
// found by comparing integers. Entries are appended and stay in place until the whole text is
// replaced, which keeps the indexes in charFormat_ valid.
int TextField::formatIndex(const TextFormat& f) {
    for (size_t i = 0; i < formats_.size(); ++i)
        if (formats_[i] == f) return int(i);
    formats_.push_back(f);
    return int(formats_.size() - 1);
}

TextFormat TextField::formatAt(int i) const {
    // Covers an empty field and the position after the last unit, where there is no stored format.
    if (i < 0 || i >= int(charFormat_.size())) return defaultFormat_;
    return formats_[size_t(charFormat_[size_t(i)])];
}

std::string TextField::text() const { return base::text::toUtf8(text_); }

void TextField::setText(const std::string& utf8) {
    text_ = withBreaksAsCr(utf8);
    formats_.clear();
    // The list was just cleared, so the default format becomes entry 0 and every unit then points
    // to it. The old indexes in charFormat_ mean nothing until that is done.
    int f = formatIndex(defaultFormat_);
    charFormat_.assign(text_.size(), f);
    // The new text may be shorter, so the caret is pulled back into it and the selection collapses
    // there.
    caret_ = std::min(caret_, int(text_.size()));
    selBegin_ = selEnd_ = caret_;
    changed();
}

void TextField::appendText(const std::string& utf8) {
    // Appended text continues in the format of the last unit; the default format counts only when
    // the field is empty.
    TextFormat f = text_.empty() ? defaultFormat_ : formatAt(int(text_.size()) - 1);
    append(withBreaksAsCr(utf8), f);
    changed();
}

// Edits text_ and charFormat_ together so that they stay equally long, one index per unit.
// Replacing [1, 3) of "abcd" with "X" gives "aXd", and the indexes 0 0 0 0 become 0, fi, 0. It
// neither moves the caret nor calls changed(); callers do both as needed.
void TextField::replaceRange(int begin, int end, const std::u16string& s, const TextFormat& f) {
    begin = std::clamp(begin, 0, int(text_.size()));
    end = std::clamp(end, begin, int(text_.size()));
    text_.replace(size_t(begin), size_t(end - begin), s);
    int fi = formatIndex(f);
    charFormat_.erase(charFormat_.begin() + begin, charFormat_.begin() + end);
    charFormat_.insert(charFormat_.begin() + begin, s.size(), fi);
}

void TextField::append(const std::u16string& s, const TextFormat& f) {
    replaceRange(int(text_.size()), int(text_.size()), s, f);
}

// Merges into the default, so unset fields keep their old value. Units already in the field keep
// their own formats.
void TextField::setDefaultTextFormat(const TextFormat& f) {
    TextFormat d = defaultFormat_;
    d.merge(f);
    defaultFormat_ = d;
}

TextFormat TextField::getTextFormat(int begin, int end) const {
    if (text_.empty()) return defaultFormat_;
    if (begin < 0) begin = 0;
    if (end < 0 || end > int(text_.size())) end = int(text_.size());
    // An empty range is widened to one unit, so (3, 3) in a text of five reads unit 3. A begin at
    // or past the end of the text gives the default format.
    if (end <= begin) end = std::min(int(text_.size()), begin + 1);
    if (begin >= int(text_.size())) return defaultFormat_;
    // Starts from the first unit and clears whatever a later one disagrees with. A cleared field
    // stays cleared: sizes 12, 14, 12 come back unset although the third equals the first.
    TextFormat r = formatAt(begin);
    for (int i = begin + 1; i < end; ++i) {
        const TextFormat& f = formats_[size_t(charFormat_[size_t(i)])];
        if (r.font != f.font) r.font.reset();
        if (r.size != f.size) r.size.reset();
        if (r.color != f.color) r.color.reset();
        if (r.bold != f.bold) r.bold.reset();
        if (r.italic != f.italic) r.italic.reset();
        if (r.underline != f.underline) r.underline.reset();
        if (r.align != f.align) r.align.reset();
        if (r.leftMargin != f.leftMargin) r.leftMargin.reset();
        if (r.rightMargin != f.rightMargin) r.rightMargin.reset();
        if (r.leading != f.leading) r.leading.reset();
        if (r.letterSpacing != f.letterSpacing) r.letterSpacing.reset();
    }
    return r;
}

void TextField::setTextFormat(const TextFormat& f, int begin, int end) {
    if (begin < 0) begin = 0;
    if (end < 0 || end > int(text_.size())) end = int(text_.size());
    // As in getTextFormat, an empty range inside the text means the one unit at begin.
    if (begin == end && begin < int(text_.size()) && end >= 0) end = begin + 1;
    // formatIndex can grow formats_ during the loop, so the formats are read from a copy. Each
    // unit is visited once and its index dates from before the copy, so the lookup stays in range.
    std::vector<TextFormat> old = formats_;
    for (int i = begin; i < end && i < int(text_.size()); ++i) {
        TextFormat nf = old[size_t(charFormat_[size_t(i)])];
        nf.merge(f);
        charFormat_[size_t(i)] = formatIndex(nf);
    }
    changed();
}

void TextField::setTextColor(uint32_t rgb) {
    TextFormat f;
    f.color = rgb & 0xFFFFFF;
    // Set in the default as well, so that text set later has the same colour.
    defaultFormat_.color = f.color;
    setTextFormat(f);
}

uint32_t TextField::textColor() const { return resolve(formatAt(0)).color; }

void TextField::setAutoSize(const std::string& m) {
    autoSize_ = (m == "left" || m == "right" || m == "center") ? m : "none";
    changed();
}
void TextField::setWordWrap(bool v) {
    wordWrap_ = v;
    changed();
}
void TextField::setMultiline(bool v) {
    multiline_ = v;
    changed();
}
void TextField::setType(const std::string& t) {
    // Any value but "input" makes the field dynamic.
    type_ = t == TextFieldType::INPUT ? TextFieldType::INPUT : TextFieldType::DYNAMIC;
    changed();
}
void TextField::setDisplayAsPassword(bool v) {
    password_ = v;
    changed();
}
void TextField::setBackground(bool v) {
    background_ = v;
    changed();
}
void TextField::setBackgroundColor(uint32_t c) {
    // The top byte is dropped here; drawing puts full opacity in its place.
    backgroundColor_ = c & 0xFFFFFF;
    changed();
}
void TextField::setBorder(bool v) {
    border_ = v;
    changed();
}
void TextField::setBorderColor(uint32_t c) {
    borderColor_ = c & 0xFFFFFF;
    changed();
}

}  // namespace platform::display
