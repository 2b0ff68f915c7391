#include "platform/display/TextField.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "platform/base/Text.hpp"
#include "platform/display/Events.hpp"
#include "platform/display/Font.hpp"
#include "platform/draw/DrawContext.hpp"

namespace platform::display {

namespace {
constexpr double GUTTER = 2;

// Carriage returns and line feeds are both line breaks; kept as "\r".
std::u16string withBreaksAsCr(const std::string& utf8) {
    std::u16string t = base::text::toUtf16(utf8);
    for (auto& c : t)
        if (c == u'\n') c = u'\r';
    return t;
}

struct Resolved {
    std::string font;
    int size;
    uint32_t color;
    bool bold, italic, underline;
    std::string align;
    double leftMargin, rightMargin, leading, letterSpacing;
};

Resolved resolve(const TextFormat& f) {
    return {f.font.value_or("Times New Roman"), int(std::lround(f.size.value_or(12))), f.color.value_or(0),
            f.bold.value_or(false), f.italic.value_or(false), f.underline.value_or(false), f.align.value_or("left"),
            f.leftMargin.value_or(0), f.rightMargin.value_or(0), f.leading.value_or(0),
            f.letterSpacing.value_or(0)};
}

TTF_Font* faceFor(const Resolved& r, double scale) {
    TTF_Font* f = Font::face(r.font, std::max(1, int(std::lround(r.size * scale))), r.bold, r.italic);
    // Faces are shared: the style is set before every use.
    if (f) TTF_SetFontStyle(f, (TTF_GetFontStyle(f) & TTF_STYLE_BOLD) | (r.underline ? TTF_STYLE_UNDERLINE : 0));
    return f;
}

double spanWidth(const Resolved& r, const std::u16string& s, double scale) {
    if (s.empty()) return 0;
    TTF_Font* f = faceFor(r, scale);
    if (!f) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(f, base::text::toUtf8(s).c_str(), &w, &h);
    return w / scale + r.letterSpacing * double(s.size());
}

void blendOver(BitmapData& dst, SDL_Surface* src, int ox, int oy) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch);
        int dy = oy + y;
        if (dy < 0 || dy >= dst.height()) continue;
        for (int x = 0; x < s->w; ++x) {
            int dx = ox + x;
            if (dx < 0 || dx >= dst.width()) continue;
            uint32_t sp = row[x];
            double sa = (sp >> 24) / 255.0;
            if (sa <= 0) continue;
            uint32_t& dp = dst.data()[size_t(dy) * dst.width() + dx];
            double da = (dp >> 24) / 255.0;
            double oa = sa + da * (1 - sa);
            auto mix = [&](int shift) {
                double sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
                return uint32_t(std::lround((sc * sa + dc * da * (1 - sa)) / oa)) & 0xFF;
            };
            dp = (uint32_t(std::lround(oa * 255)) << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

std::string entityDecode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            size_t semi = s.find(';', i);
            if (semi != std::string::npos && semi - i <= 6) {
                std::string e = s.substr(i + 1, semi - i - 1);
                const char* rep = e == "amp" ? "&" : e == "lt" ? "<" : e == "gt" ? ">" : e == "quot" ? "\""
                                  : e == "apos" ? "'" : e == "nbsp" ? "\xC2\xA0" : nullptr;
                if (rep) {
                    out += rep;
                    i = semi;
                    continue;
                }
            }
        }
        out += s[i];
    }
    return out;
}

std::string attr(const std::string& tag, const std::string& name) {
    std::string low = base::text::toLower(tag);
    size_t p = 0;
    while ((p = low.find(name, p)) != std::string::npos) {
        size_t q = p + name.size();
        while (q < low.size() && low[q] == ' ') ++q;
        bool boundary = p == 0 || low[p - 1] == ' ';
        if (boundary && q < low.size() && low[q] == '=') {
            ++q;
            while (q < low.size() && low[q] == ' ') ++q;
            if (q < low.size() && (low[q] == '"' || low[q] == '\'')) {
                char quote = low[q];
                size_t e = low.find(quote, q + 1);
                if (e == std::string::npos) return "";
                return tag.substr(q + 1, e - q - 1);
            }
            size_t e = q;
            while (e < low.size() && low[e] != ' ' && low[e] != '>' && low[e] != '/') ++e;
            return tag.substr(q, e - q);
        }
        p = q;
    }
    return "";
}

std::string hex6(uint32_t c) {
    char b[8];
    std::snprintf(b, sizeof b, "#%06X", c & 0xFFFFFF);
    return b;
}
}  // namespace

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

void TextField::changed() {
    dirty_ = true;
    rasterDirty_ = true;
    applyAutoSize();
    setRequiresRedraw();
}

int TextField::formatIndex(const TextFormat& f) {
    for (size_t i = 0; i < formats_.size(); ++i)
        if (formats_[i] == f) return int(i);
    formats_.push_back(f);
    return int(formats_.size() - 1);
}

TextFormat TextField::formatAt(int i) const {
    if (i < 0 || i >= int(charFormat_.size())) return defaultFormat_;
    return formats_[size_t(charFormat_[size_t(i)])];
}

std::string TextField::text() const { return base::text::toUtf8(text_); }

void TextField::setText(const std::string& utf8) {
    text_ = withBreaksAsCr(utf8);
    formats_.clear();
    int f = formatIndex(defaultFormat_);
    charFormat_.assign(text_.size(), f);
    caret_ = std::min(caret_, int(text_.size()));
    selBegin_ = selEnd_ = caret_;
    changed();
}

void TextField::appendText(const std::string& utf8) {
    TextFormat f = text_.empty() ? defaultFormat_ : formatAt(int(text_.size()) - 1);
    append(withBreaksAsCr(utf8), f);
    changed();
}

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

void TextField::setHtmlText(const std::string& html) {
    text_.clear();
    charFormat_.clear();
    formats_.clear();
    std::vector<TextFormat> stack{defaultFormat_};
    bool paragraphOpen = false;
    size_t i = 0;
    auto addText = [&](const std::string& raw) {
        std::u16string t = base::text::toUtf16(entityDecode(raw));
        std::u16string clean;
        for (auto c : t)
            if (c != u'\n' && c != u'\r') clean += c;
        append(clean, stack.back());
    };
    while (i < html.size()) {
        size_t lt = html.find('<', i);
        if (lt == std::string::npos) {
            addText(html.substr(i));
            break;
        }
        if (lt > i) addText(html.substr(i, lt - i));
        size_t gt = html.find('>', lt);
        if (gt == std::string::npos) {
            addText(html.substr(lt));
            break;
        }
        std::string tag = html.substr(lt + 1, gt - lt - 1);
        i = gt + 1;
        bool closing = !tag.empty() && tag[0] == '/';
        std::string body = closing ? tag.substr(1) : tag;
        std::string name = base::text::toLower(body.substr(0, body.find_first_of(" /")));
        if (closing) {
            if ((name == "font" || name == "b" || name == "i" || name == "u" || name == "p") && stack.size() > 1)
                stack.pop_back();
            if (name == "p") {
                append(u"\r", stack.back());
                paragraphOpen = false;
            }
            continue;
        }
        TextFormat f = stack.back();
        if (name == "br") {
            append(u"\r", f);
            continue;
        } else if (name == "b") {
            f.bold = true;
        } else if (name == "i") {
            f.italic = true;
        } else if (name == "u") {
            f.underline = true;
        } else if (name == "p") {
            if (paragraphOpen) append(u"\r", f);
            paragraphOpen = true;
            std::string a = base::text::toLower(attr(body, "align"));
            if (!a.empty()) f.align = a;
        } else if (name == "font") {
            std::string face = attr(body, "face"), size = attr(body, "size"), color = attr(body, "color");
            if (!face.empty()) f.font = face;
            if (!size.empty()) {
                char* endp = nullptr;
                double v = std::strtod(size.c_str(), &endp);
                if (endp != size.c_str()) {
                    if (size[0] == '+' || size[0] == '-') v += f.size.value_or(12);
                    f.size = v;
                }
            }
            if (!color.empty()) {
                std::string c = color[0] == '#' ? color.substr(1) : color;
                char* endp = nullptr;
                unsigned long v = std::strtoul(c.c_str(), &endp, 16);
                if (endp != c.c_str()) f.color = uint32_t(v & 0xFFFFFF);
            }
        } else {
            continue;  // unknown tags are dropped, their text kept
        }
        stack.push_back(f);
    }
    // A closing paragraph at the very end leaves no empty last line.
    if (!text_.empty() && text_.back() == u'\r' && html.size() >= 4 &&
        base::text::toLower(html.substr(html.size() - 4)) == "</p>") {
        text_.pop_back();
        charFormat_.pop_back();
    }
    caret_ = std::min(caret_, int(text_.size()));
    changed();
}

std::string TextField::htmlText() const {
    std::string out;
    auto esc = [](const std::u16string& s) {
        std::string t = base::text::toUtf8(s), o;
        for (char c : t) o += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
        return o;
    };
    std::vector<std::pair<size_t, size_t>> paragraphs;
    for (size_t start = 0;;) {
        size_t end = text_.find(u'\r', start);
        if (end == std::u16string::npos) {
            paragraphs.push_back({start, text_.size()});
            break;
        }
        paragraphs.push_back({start, end});
        start = end + 1;
    }
    for (auto [start, end] : paragraphs) {
        Resolved pf = resolve(formatAt(int(start)));
        out += "<P ALIGN=\"" + base::text::toUpper(pf.align) + "\">";
        size_t i = start;
        while (i < end) {
            size_t j = i;
            while (j < end && charFormat_[j] == charFormat_[i]) ++j;
            Resolved r = resolve(formats_[size_t(charFormat_[i])]);
            std::string open = "<FONT FACE=\"" + r.font + "\" SIZE=\"" + std::to_string(r.size) + "\" COLOR=\"" +
                               hex6(r.color) + "\">";
            std::string body = esc(text_.substr(i, j - i));
            if (r.underline) body = "<U>" + body + "</U>";
            if (r.italic) body = "<I>" + body + "</I>";
            if (r.bold) body = "<B>" + body + "</B>";
            out += open + body + "</FONT>";
            i = j;
        }
        out += "</P>";
    }
    return out;
}

void TextField::setDefaultTextFormat(const TextFormat& f) {
    TextFormat d = defaultFormat_;
    d.merge(f);
    defaultFormat_ = d;
}

TextFormat TextField::getTextFormat(int begin, int end) const {
    if (text_.empty()) return defaultFormat_;
    if (begin < 0) begin = 0;
    if (end < 0 || end > int(text_.size())) end = int(text_.size());
    if (end <= begin) end = std::min(int(text_.size()), begin + 1);
    if (begin >= int(text_.size())) return defaultFormat_;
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
    if (begin == end && begin < int(text_.size()) && end >= 0) end = begin + 1;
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

std::u16string TextField::shown() const {
    if (!password_) return text_;
    std::u16string s = text_;
    for (auto& c : s)
        if (c != u'\r') c = u'*';
    return s;
}

void TextField::layout() const {
    if (!dirty_) return;
    dirty_ = false;
    lines_.clear();
    std::u16string s = shown();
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
                    if (measure(ls, i + 1) > inner && i > ls) break;
                    fit = i + 1;
                    if (s[size_t(i)] == u' ') lastSpace = i;
                }
                int end = fit;
                if (fit < brk && lastSpace >= ls) end = lastSpace + 1;
                if (end <= ls) end = ls + 1;
                Line l{ls, end};
                int visibleEnd = end;
                while (visibleEnd > ls && s[size_t(visibleEnd - 1)] == u' ') --visibleEnd;
                l.width = measure(ls, visibleEnd);
                metrics(l);
                lines_.push_back(l);
                ls = end;
            }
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
        double shift = autoSize_ == TextFieldAutoSize::RIGHT ? dw : autoSize_ == TextFieldAutoSize::CENTER ? dw / 2 : 0;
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
    boxW_ = std::max(0.0, scaleX() != 0 ? w / std::abs(scaleX()) : w);
    changed();
}
void TextField::setHeight(double h) {
    boxH_ = std::max(0.0, scaleY() != 0 ? h / std::abs(scaleY()) : h);
    changed();
}

void TextField::setSelection(int begin, int end) {
    selBegin_ = std::clamp(begin, 0, int(text_.size()));
    selEnd_ = std::clamp(end, selBegin_, int(text_.size()));
    caret_ = selEnd_;
    rasterDirty_ = true;
    setRequiresRedraw();
}

bool TextField::focused() const { return stage() && stage()->focus() == this; }

void TextField::insertText(const std::string& utf8) {
    if (!isInput()) return;
    std::u16string t = base::text::toUtf16(utf8);
    std::u16string clean;
    for (auto c : t) {
        if (c == u'\n' || c == u'\r') {
            if (multiline_) clean += u'\r';
            continue;
        }
        if (c >= 0x20) clean += c;
    }
    int selected = selEnd_ - selBegin_;
    if (maxChars_ > 0) {
        int room = maxChars_ - (int(text_.size()) - selected);
        if (room <= 0) return;
        if (int(clean.size()) > room) clean.resize(size_t(room));
    }
    if (clean.empty()) return;
    int at = selected > 0 ? selBegin_ : caret_;
    TextFormat f = at > 0 ? formatAt(at - 1) : (text_.empty() ? defaultFormat_ : formatAt(0));
    replaceRange(at, at + selected, clean, f);
    caret_ = selBegin_ = selEnd_ = at + int(clean.size());
    changed();
    dispatchEvent(std::make_shared<events::Event>(events::Event::CHANGE, true));
}

void TextField::handleKey(uint32_t key) {
    if (!isInput()) return;
    bool edited = false;
    int selected = selEnd_ - selBegin_;
    switch (key) {
        case keys::BACKSPACE:
            if (selected > 0) {
                replaceRange(selBegin_, selEnd_, u"", defaultFormat_);
                caret_ = selBegin_;
                edited = true;
            } else if (caret_ > 0) {
                replaceRange(caret_ - 1, caret_, u"", defaultFormat_);
                --caret_;
                edited = true;
            }
            break;
        case keys::DELETE:
            if (selected > 0) {
                replaceRange(selBegin_, selEnd_, u"", defaultFormat_);
                caret_ = selBegin_;
                edited = true;
            } else if (caret_ < int(text_.size())) {
                replaceRange(caret_, caret_ + 1, u"", defaultFormat_);
                edited = true;
            }
            break;
        case keys::LEFT: caret_ = std::max(0, caret_ - 1); break;
        case keys::RIGHT: caret_ = std::min(int(text_.size()), caret_ + 1); break;
        case keys::HOME: caret_ = 0; break;
        case keys::END: caret_ = int(text_.size()); break;
        case keys::ENTER:
            if (multiline_) insertText("\n");
            return;
        default: return;
    }
    selBegin_ = selEnd_ = caret_;
    rasterDirty_ = true;
    if (edited) {
        changed();
        dispatchEvent(std::make_shared<events::Event>(events::Event::CHANGE, true));
    } else {
        setRequiresRedraw();
    }
}

BitmapDataPtr TextField::rasterize(double s) const {
    layout();
    int w = std::max(1, int(std::ceil(boxW_ * s))), h = std::max(1, int(std::ceil(boxH_ * s)));
    auto bd = std::make_shared<BitmapData>(w, h, true, background_ ? (0xFF000000u | backgroundColor_) : 0);
    std::u16string shownText = shown();
    double inner = boxW_ - 2 * GUTTER;
    bool caretShown = focused() && isInput();
    for (auto& l : lines_) {
        Resolved pf = resolve(formatAt(l.begin));
        double x0 = GUTTER + pf.leftMargin;
        double room = inner - pf.leftMargin - pf.rightMargin;
        if (pf.align == "right") x0 += room - l.width;
        else if (pf.align == "center") x0 += (room - l.width) / 2;
        double x = x0;
        int i = l.begin;
        int visibleEnd = l.end;
        while (i < visibleEnd) {
            int j = i;
            while (j < visibleEnd && charFormat_[size_t(j)] == charFormat_[size_t(i)]) ++j;
            Resolved r = resolve(formats_[size_t(charFormat_[size_t(i)])]);
            std::u16string part = shownText.substr(size_t(i), size_t(j - i));
            TTF_Font* f = faceFor(r, s);
            if (f && !part.empty()) {
                SDL_Color c{redOf(r.color), greenOf(r.color), blueOf(r.color), 255};
                SDL_Surface* surf = TTF_RenderUTF8_Blended(f, base::text::toUtf8(part).c_str(), c);
                if (surf) {
                    double base = GUTTER + l.y + l.ascent;
                    int oy = int(std::lround(base * s - TTF_FontAscent(f)));
                    blendOver(*bd, surf, int(std::lround(x * s)), oy);
                    SDL_FreeSurface(surf);
                }
            }
            x += spanWidth(r, part, 1);
            i = j;
        }
        if (caretShown && caret_ >= l.begin && caret_ <= l.end) {
            double cx = x0;
            for (int k = l.begin; k < caret_; ++k)
                cx += spanWidth(resolve(formatAt(k)), shownText.substr(size_t(k), 1), 1);
            uint32_t col = 0xFF000000u | resolve(formatAt(std::max(0, caret_ - 1))).color;
            bd->fillRect({std::floor(cx * s), std::floor((GUTTER + l.y) * s), std::max(1.0, s), l.height * s}, col);
        }
    }
    if (border_) {
        uint32_t bc = 0xFF000000u | borderColor_;
        bd->fillRect({0, 0, double(w), 1}, bc);
        bd->fillRect({0, double(h - 1), double(w), 1}, bc);
        bd->fillRect({0, 0, 1, double(h)}, bc);
        bd->fillRect({double(w - 1), 0, 1, double(h)}, bc);
    }
    bd->touch();
    return bd;
}

void TextField::render(draw::DrawContext& ctx) {
    const Matrix& m = ctx.matrix;
    double s = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    s = std::clamp(std::round(s * 4) / 4, 0.25, 4.0);
    if (!raster_ || rasterDirty_ || rasterScale_ != s) {
        raster_ = rasterize(s);
        rasterScale_ = s;
        rasterDirty_ = false;
    }
    ctx.drawQuad(raster_, {0, 0, raster_->width() / s, raster_->height() / s}, {0, 0, 1, 1}, 0xFFFFFFFF,
                 draw::DrawOptions{true});
}

}  // namespace platform::display
