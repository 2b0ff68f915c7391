/*
 * Does arithmetic on packed colours by splitting them into 8-bit channels, working on each and
 * packing them again. The functions keep no state; tint alone changes its argument, while the
 * others return a new value.
 */
#include "gameBase/utils/ColorUtil.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/base/Value.hpp"

namespace gameBase::utils {

platform::draw::ColorTransform& ColorUtil::tint(platform::draw::ColorTransform& ct, uint32_t color,
                                                   double multiplier) {
    // NaN is caught first because it would pass through the clamp into every multiplier and
    // offset.
    double m = std::isnan(multiplier) ? 0 : std::clamp(multiplier, -1.0, 1.0);
    // For m = 0.3, 0.7 × 256 = 179.2 rounds to 179, giving 179 / 256. A negative m raises the
    // multiplier above 1 and makes the offsets negative.
    double mult = std::round((1 - m) * 256) / 256;
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = mult;
    if (m == 0) {
        ct.redOffset = ct.greenOffset = ct.blueOffset = 0;
    } else {
        ct.redOffset = std::round(m * extractRed(color));
        ct.greenOffset = std::round(m * extractGreen(color));
        ct.blueOffset = std::round(m * extractBlue(color));
    }
    return ct;
}

uint32_t ColorUtil::darken(uint32_t n, int amount) {
    // The sum is signed so that it can fall below zero before clamping: 0x20 - 64 is -32, held to
    // 0 instead of wrapping.
    auto ch = [amount](uint32_t v) { return uint32_t(std::clamp(int(v) + amount, 0, 255)); };
    return (ch(extractRed(n)) << 16) | (ch(extractGreen(n)) << 8) | ch(extractBlue(n));
}

uint32_t ColorUtil::lighten(uint32_t n, int amount) { return darken(n, amount); }

double ColorUtil::power(uint32_t value) {
    return double(extractRed(value) + extractGreen(value) + extractBlue(value)) / 765.0;
}

std::string ColorUtil::convertUintToString(uint32_t color) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", unsigned(color));
    return buf;
}

uint32_t ColorUtil::convertStringToUint(const std::string& colorString) {
    // The runtime's text-to-number rule reads decimals and "0x" hexadecimals.
    double v = platform::base::Value(colorString).toNumber();
    if (!std::isfinite(v)) return 0;
    // Negative colours wrap as they always did; beyond 32 bits a text is no colour.
    v = std::trunc(v);
    if (v < double(INT32_MIN) || v > double(UINT32_MAX)) return 0;
    // Going through int64_t keeps the wrap defined for negatives: "-1" gives 0xFFFFFFFF.
    return uint32_t(int64_t(v));
}

}  // namespace gameBase::utils
