#pragma once
#include <cstdint>
#include <string>

#include "platform/draw/Geom.hpp"

namespace gameBase::utils {

// Colour arithmetic on 24-bit 0xRRGGBB values, and tinting of a colour
// transform. A colour's power is (red + green + blue) / 765.
class ColorUtil {
public:
    ColorUtil() = delete;

    // Sets the red, green and blue multipliers to round((1 − m) × 256) / 256
    // and the offsets to round(m × channel) (0 when m is 0), with m clamped
    // to −1…1; alpha stays. Returns the same transform.
    static platform::draw::ColorTransform& tint(platform::draw::ColorTransform& colorTransform, uint32_t color,
                                                   double multiplier);
    static uint32_t extractRed(uint32_t color) { return (color >> 16) & 0xFF; }
    static uint32_t extractGreen(uint32_t color) { return (color >> 8) & 0xFF; }
    static uint32_t extractBlue(uint32_t color) { return color & 0xFF; }
    // Adds amount to every channel, each held to 0…255; the top byte is dropped.
    static uint32_t darken(uint32_t n, int amount = -64);
    static uint32_t lighten(uint32_t n, int amount = 16);
    static double power(uint32_t value);
    // Lower-case hexadecimal digits without leading zeros ("ff00" for 0x00FF00).
    static std::string convertUintToString(uint32_t color);
    // Decimal, or hexadecimal after "0x"; anything else gives 0.
    static uint32_t convertStringToUint(const std::string& colorString);
};

}  // namespace gameBase::utils
