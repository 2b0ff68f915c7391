#pragma once
// What a text field's model, HTML subset, layout and drawing share: the
// formats resolved to concrete values and the faces they measure with.
#include <SDL_ttf.h>

#include <cstdint>
#include <string>

#include "platform/display/TextField.hpp"

namespace platform::display::textField {

// The gutter on every side of the box, in pixels.
constexpr double GUTTER = 2;

// Carriage returns and line feeds are both line breaks; kept as "\r".
std::u16string withBreaksAsCr(const std::string& utf8);

// A format with every attribute given (unset ones take the defaults).
struct Resolved {
    std::string font;
    int size;
    uint32_t color;
    bool bold, italic, underline;
    std::string align;
    double leftMargin, rightMargin, leading, letterSpacing;
};

Resolved resolve(const TextFormat& f);
// The face of a resolved format at a scale, its style set for this use.
TTF_Font* faceFor(const Resolved& r, double scale);
// The advance of a run in unscaled pixels, letter spacing included.
double spanWidth(const Resolved& r, const std::u16string& s, double scale);

}  // namespace platform::display::textField
