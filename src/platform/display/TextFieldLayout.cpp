// Text field layout: lines broken by width, their metrics, the text's
// size and the box that auto-size makes follow it.
#include "platform/display/TextField.hpp"

#include <algorithm>
#include <cmath>

#include "platform/base/Text.hpp"
#include "platform/display/TextFieldParts.hpp"

namespace platform::display {

using namespace textField;

// Masks each character but "\r", so the breaks stay and the length does not change: "ab\rc"
// becomes "**\r*". Positions in the result therefore still index text_ and charFormat_.
std::u16string TextField::shown() const {
    if (!password_) return text_;
    std::u16string s = text_;
    for (auto& c : s)
        if (c != u'\r') c = u'*';
    return s;
}

// Rebuilds lines_, textW_ and textH_ only when dirty_ is set; the getters below call it first. A
// line is the half-open range [begin, end) of text_, and the "\r" that ends a paragraph belongs to
// no line.
void TextField::layout() const {
    if (!dirty_) return;
    dirty_ = false;
    lines_.clear();
    std::u16string s = shown();
    // Sums the widths of runs that share a format index, because spanWidth measures with one
    // format at a time.
    auto measure = [&](int a, int b) {
        double w = 0;
        int i = a;
        while (i < b) {
            int j = i;
            while (j < b && charFormat_[size_t(j)] == charFormat_[size_t(i)]) ++j;
            w += spanWidth(resolve(formats_[size_t(charFormat_[size_t(i)])]), s.substr(size_t(i), size_t(j - i)), 1);
            i = j;
        }
        return w;
    };
    // The highest ascent, descent and leading are taken separately, so they may come from
    // different formats on the line.
    auto metrics = [&](Line& l) {
        double asc = 0, desc = 0, lead = 0;
        auto take = [&](const TextFormat& tf) {
            Resolved r = resolve(tf);
            TTF_Font* f = faceFor(r, 1);
            if (!f) return;
            asc = std::max(asc, double(TTF_FontAscent(f)));
            desc = std::max(desc, double(-TTF_FontDescent(f)));
            lead = std::max(lead, r.leading);
        };
        // An empty line still needs a height. It borrows the format of its own "\r", or of the
        // last character when it follows the final break, or the default when there is no text.
        if (l.begin >= l.end) take(l.begin < int(text_.size()) ? formatAt(l.begin)
                                   : (text_.empty() ? defaultFormat_ : formatAt(int(text_.size()) - 1)));
        for (int i = l.begin; i < l.end; ++i)
            if (i == l.begin || charFormat_[size_t(i)] != charFormat_[size_t(i - 1)]) take(formatAt(i));
        l.ascent = asc;
        l.height = asc + desc + lead;
    };
    double inner = std::max(0.0, boxW_ - 2 * GUTTER);
    int start = 0;
    int n = int(s.size());
    while (true) {
        int brk = start;
        while (brk < n && s[size_t(brk)] != u'\r') ++brk;
        // Wrap [start, brk).
        int ls = start;
        if (wordWrap_ && inner > 0) {
            while (ls < brk) {
                int fit = ls, lastSpace = -1;
                for (int i = ls; i < brk; ++i) {
                    // The i > ls test lets the first character through even when it is wider than
                    // the box, so each pass moves forward.
                    if (measure(ls, i + 1) > inner && i > ls) break;
                    fit = i + 1;
                    if (s[size_t(i)] == u' ') lastSpace = i;
                }
                int end = fit;
                // Breaks after the last space that fitted. With "aa bb" and room for four
                // characters, fit is 4 and lastSpace 2, so the line ends at 3 and "bb" starts the
                // next.
                if (fit < brk && lastSpace >= ls) end = lastSpace + 1;
                if (end <= ls) end = ls + 1;
                Line l{ls, end};
                // Trailing spaces stay in the line's range but do not count towards its width.
                int visibleEnd = end;
                while (visibleEnd > ls && s[size_t(visibleEnd - 1)] == u' ') --visibleEnd;
                l.width = measure(ls, visibleEnd);
                metrics(l);
                lines_.push_back(l);
                ls = end;
            }
            // An empty paragraph never enters the loop above, so its line is added here.
            if (start == brk) {
                Line l{start, brk};
                metrics(l);
                lines_.push_back(l);
            }
        } else {
            Line l{start, brk};
            l.width = measure(start, brk);
            metrics(l);
            lines_.push_back(l);
        }
        // A text ending in "\r" gets one more pass with start == n, which adds an empty last line:
        // "a\r" has two lines.
        if (brk >= n) break;
        start = brk + 1;
    }
    double y = 0;
    textW_ = 0;
    for (auto& l : lines_) {
        l.y = y;
        y += l.height;
        textW_ = std::max(textW_, l.width);
    }
    textH_ = y;
}

void TextField::applyAutoSize() {
    if (autoSize_ == TextFieldAutoSize::NONE) return;
    layout();
    double newW = wordWrap_ ? boxW_ : std::ceil(textW_) + 2 * GUTTER;
    double newH = std::ceil(textH_) + 2 * GUTTER;
    double dw = boxW_ - newW;
    Matrix m = transformationMatrix();
    if (!wordWrap_) {
        // Growing from 100 to 140 gives dw = -40: RIGHT moves the box by -40 and keeps its right
        // edge, CENTER moves it by -20.
        double shift = autoSize_ == TextFieldAutoSize::RIGHT ? dw : autoSize_ == TextFieldAutoSize::CENTER ? dw / 2 : 0;
        // The shift is in local units; m.a and m.b turn it into the parent's, so a rotated or
        // scaled field moves along its own x axis.
        if (shift != 0) {
            setX(x() + m.a * shift);
            setY(y() + m.b * shift);
        }
    }
    if (boxW_ != newW) dirty_ = true;
    boxW_ = newW;
    boxH_ = newH;
    rasterDirty_ = true;
}

double TextField::textWidth() const {
    layout();
    return textW_;
}
double TextField::textHeight() const {
    layout();
    return textH_;
}
int TextField::numLines() const {
    layout();
    return int(lines_.size());
}
std::string TextField::getLineText(int line) const {
    layout();
    if (line < 0 || line >= int(lines_.size())) return "";
    return base::text::toUtf8(text_.substr(size_t(lines_[size_t(line)].begin),
                                           size_t(lines_[size_t(line)].end - lines_[size_t(line)].begin)));
}

void TextField::setWidth(double w) {
    // Takes the width as seen after scaling: 50 at a scaleX of -2 stores 25. At scale 0 the value
    // is stored undivided.
    boxW_ = std::max(0.0, scaleX() != 0 ? w / std::abs(scaleX()) : w);
    changed();
}
void TextField::setHeight(double h) {
    boxH_ = std::max(0.0, scaleY() != 0 ? h / std::abs(scaleY()) : h);
    changed();
}

}  // namespace platform::display
