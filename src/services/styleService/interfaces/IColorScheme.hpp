/*
 * Lets code read a colour scheme without knowing its concrete class. Colours are available by
 * getter or by key, and ColorSchemePtr shares a scheme as a constant object.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace services::styleService {

// Seven colours (0xRRGGBB) under fixed key names.
class IColorScheme {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.styleService.interfaces::IColorScheme";
    virtual ~IColorScheme() = default;

    // The key getters return names, not colours: getColorByName(FILL_COLOR()) yields what
    // fillColor() returns in ColorScheme.
    virtual std::string FILL_COLOR() const = 0;
    virtual std::string BEVEL_LIGHT_COLOR() const = 0;
    virtual std::string BEVEL_DARK_COLOR() const = 0;
    virtual std::string OUTLINE_COLOR() const = 0;
    virtual std::string TEXT_COLOR() const = 0;
    virtual std::string TEXT_SHADOW_COLOR() const = 0;
    virtual std::string DISABLED_TEXT_COLOR() const = 0;
    // The id is what StaticColorData::schemeById compares; the index is a separate number and may
    // differ from it.
    virtual int id() const = 0;
    virtual int index() const = 0;
    virtual uint32_t schemeIcon_color() const = 0;
    virtual uint32_t fillColor() const = 0;
    virtual uint32_t bevelLightColor() const = 0;
    virtual uint32_t bevelDarkColor() const = 0;
    virtual uint32_t outlineColor() const = 0;
    virtual uint32_t textColor() const = 0;
    virtual uint32_t textShadowColor() const = 0;
    virtual uint32_t disabledText_color() const = 0;
    // The colour of one of the seven keys; 0 for any other name.
    virtual uint32_t getColorByName(const std::string& key) const = 0;
    virtual std::string toString() const = 0;
};

using ColorSchemePtr = std::shared_ptr<const IColorScheme>;

}  // namespace services::styleService
