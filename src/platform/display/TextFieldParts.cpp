/*
 * Turns a text format into concrete values and measures text with them: spanWidth gets its font
 * from faceFor, which works on the values resolve filled in.
 */
#include "platform/display/TextFieldParts.hpp"

#include <cmath>

#include "platform/base/Text.hpp"
#include "platform/display/Font.hpp"

namespace platform::display::textField {

std::u16string withBreaksAsCr(const std::string& utf8) {
    std::u16string t = base::text::toUtf16(utf8);
    for (auto& c : t)
        if (c == u'\n') c = u'\r';
    return t;
}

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
    // Undoes the scale for the glyphs only; spacing is already unscaled. Three units measuring 60
    // at scale 2 with spacing 2 give 30 + 6 = 36.
    return w / scale + r.letterSpacing * double(s.size());
}

}  // namespace platform::display::textField
