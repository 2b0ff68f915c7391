// The HTML subset of text fields: reading it into text and formats, and
// writing text and formats back as HTML.
#include "platform/display/TextField.hpp"

#include <cstdio>
#include <vector>

#include "platform/base/Text.hpp"
#include "platform/display/TextFieldParts.hpp"

namespace platform::display {

using namespace textField;

namespace {

// Works in one pass and does not look at its own output again, so "&amp;lt;" becomes "&lt;" and
// not "<". An unknown entity or a lone ampersand is copied as it stands.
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

// Gives the value of an attribute, quoted or bare, or "" if it is absent or its quote is not
// closed. `name` must be lower case, since the search runs on a lowered copy; the value is cut
// from the original at the same offsets, so a font name keeps its capitals.
std::string attr(const std::string& tag, const std::string& name) {
    std::string low = base::text::toLower(tag);
    size_t p = 0;
    while ((p = low.find(name, p)) != std::string::npos) {
        size_t q = p + name.size();
        while (q < low.size() && low[q] == ' ') ++q;
        // Stops "face" from matching the end of a longer name such as "typeface".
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
    // Room for '#', six digits and the terminator: 0xFF becomes "#0000FF".
    char b[8];
    std::snprintf(b, sizeof b, "#%06X", c & 0xFFFFFF);
    return b;
}

}  // namespace

// Walks the markup once, appending text in the format on top of a stack. An opening tag pushes a
// changed copy of the top format and a closing tag pops it. The default format at the bottom is
// never popped, so stack.back() is valid throughout.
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
        // Line breaks in the source do not count as text: "a\nb" gives "ab". Breaks come from tags
        // alone.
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
        // A '<' with no '>' after it is no tag, so the rest is kept as text.
        if (gt == std::string::npos) {
            addText(html.substr(lt));
            break;
        }
        std::string tag = html.substr(lt + 1, gt - lt - 1);
        i = gt + 1;
        bool closing = !tag.empty() && tag[0] == '/';
        std::string body = closing ? tag.substr(1) : tag;
        // Cutting at a space or slash makes "br", "br/" and "br /" the same tag.
        std::string name = base::text::toLower(body.substr(0, body.find_first_of(" /")));
        if (closing) {
            // These are the tags that push a format below. A name added to one side must be added
            // to the other, or the stack drifts; closing an unknown tag must pop nothing.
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
            // A new paragraph ends one left open: "<p>a<p>b</p>" gives "a\rb" once the final break
            // is removed below.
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
                // strtod leaves endp at the start when it reads no number, so a size such as "big"
                // keeps the current one.
                if (endp != size.c_str()) {
                    // A sign makes the size relative: "+2" on 12 gives 14 and "-2" gives 10, as v
                    // already carries the sign.
                    if (size[0] == '+' || size[0] == '-') v += f.size.value_or(12);
                    f.size = v;
                }
            }
            if (!color.empty()) {
                // The '#' is optional and the rest is read as hexadecimal; text with no digits to
                // read leaves the colour as it was.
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
        // Both lists lose their last entry, to stay equally long.
        text_.pop_back();
        charFormat_.pop_back();
    }
    caret_ = std::min(caret_, int(text_.size()));
    changed();
}

// Writes one P element per paragraph and, inside it, one FONT element per run of equal format,
// with the attributes filled in by resolve.
std::string TextField::htmlText() const {
    std::string out;
    auto esc = [](const std::u16string& s) {
        std::string t = base::text::toUtf8(s), o;
        // Goes byte by byte through UTF-8. The three characters are ASCII and cannot occur inside
        // a longer sequence, so other letters pass through whole.
        for (char c : t) o += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
        return o;
    };
    std::vector<std::pair<size_t, size_t>> paragraphs;
    // Breaks separate paragraphs, so there is one more paragraph than breaks: "a\rb" gives [0, 1)
    // and [2, 3), and an empty text gives one empty paragraph.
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
        // Alignment comes from the first unit. For an empty paragraph that is its break or, at the
        // end of the text, the default format.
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
            // Wrapped from the inside out, so a run with all three styles reads B, I, U within its
            // FONT element.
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

}  // namespace platform::display
