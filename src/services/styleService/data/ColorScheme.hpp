/*
 * Holds one scheme's identity and its seven colours, all set in the constructor and without
 * setters. Colours can be read through their own getters or through getColorByName with one of the
 * key strings. An instance can therefore be shared by many holders without one changing it for
 * another.
 */
#pragma once
#include <cstdint>
#include <string>

#include "services/styleService/interfaces/IColorScheme.hpp"

namespace services::styleService {

// An immutable colour scheme. A disabled text colour of −1 means the dark
// bevel colour.
class ColorScheme : public IColorScheme {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.styleService.data::ColorScheme";
    // The keys that getColorByName compares against. The getters of the same names without the
    // underscore return these strings, so callers holding just the interface can obtain them.
    static constexpr const char* _FILL_COLOR = "FILL_COLOR";
    static constexpr const char* _BEVEL_LIGHT_COLOR = "BEVEL_LIGHT_COLOR";
    static constexpr const char* _BEVEL_DARK_COLOR = "BEVEL_DARK_COLOR";
    static constexpr const char* _OUTLINE_COLOR = "OUTLINE_COLOR";
    static constexpr const char* _TEXT_COLOR = "TEXT_COLOR";
    static constexpr const char* _TEXT_SHADOW_COLOR = "TEXT_SHADOW_COLOR";
    static constexpr const char* _DISABLED_TEXT_COLOR = "DISABLED_TEXT_COLOR";

    // The disabled colour is a signed 64-bit value so that -1 stays apart from every 32-bit
    // colour: 0 is kept as black, and 0xFFFFFFFF arrives as 4294967295, not as -1. With -1, a dark
    // bevel of 0xFF9900 is also stored as the disabled text colour.
    ColorScheme(int id, int index, uint32_t fillColor, uint32_t bevelLightColor, uint32_t bevelDarkColor,
                uint32_t outlineColor, uint32_t textColor, uint32_t textShadowColor, int64_t disabledTextColor = -1)
        : id_(id), index_(index), fill_(fillColor), bevelLight_(bevelLightColor), bevelDark_(bevelDarkColor),
          outline_(outlineColor), text_(textColor), textShadow_(textShadowColor),
          disabledText_(disabledTextColor == -1 ? bevelDarkColor : static_cast<uint32_t>(disabledTextColor)) {}

    std::string FILL_COLOR() const override { return _FILL_COLOR; }
    std::string BEVEL_LIGHT_COLOR() const override { return _BEVEL_LIGHT_COLOR; }
    std::string BEVEL_DARK_COLOR() const override { return _BEVEL_DARK_COLOR; }
    std::string OUTLINE_COLOR() const override { return _OUTLINE_COLOR; }
    std::string TEXT_COLOR() const override { return _TEXT_COLOR; }
    std::string TEXT_SHADOW_COLOR() const override { return _TEXT_SHADOW_COLOR; }
    std::string DISABLED_TEXT_COLOR() const override { return _DISABLED_TEXT_COLOR; }
    int id() const override { return id_; }
    int index() const override { return index_; }
    // The icon has no colour of its own and follows the fill.
    uint32_t schemeIcon_color() const override { return fill_; }
    uint32_t fillColor() const override { return fill_; }
    uint32_t bevelLightColor() const override { return bevelLight_; }
    uint32_t bevelDarkColor() const override { return bevelDark_; }
    uint32_t outlineColor() const override { return outline_; }
    uint32_t textColor() const override { return text_; }
    uint32_t textShadowColor() const override { return textShadow_; }
    uint32_t disabledText_color() const override { return disabledText_; }
    uint32_t getColorByName(const std::string& key) const override;
    std::string toString() const override;

private:
    int id_, index_;
    // The disabled colour is already resolved here; the -1 marker is never stored.
    uint32_t fill_, bevelLight_, bevelDark_, outline_, text_, textShadow_, disabledText_;
};

}  // namespace services::styleService
