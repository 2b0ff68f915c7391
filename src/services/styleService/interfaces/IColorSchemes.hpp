/*
 * Offers the built-in schemes and single colours as named getters, so that callers depend on names
 * and not on the static data. Scheme getters return shared pointers to constant schemes, and the
 * colour getters return numbers. ColorSchemes implements it by forwarding to StaticColorData.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "core/interfaces/IFrameworkObjectBase.hpp"
#include "services/styleService/interfaces/IColorScheme.hpp"

namespace services::styleService {

// The compiled-in colour schemes and single colours by name.
class IColorSchemes : public virtual core::interfaces::IServiceObjectBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.styleService.interfaces::IColorSchemes";

    // A role rather than a colour of its own; ColorSchemes answers with the yellow scheme.
    virtual ColorSchemePtr CS_COMPONENT_DEFAULT() const = 0;
    virtual ColorSchemePtr CS_PURPLE_CLASSIC() const = 0;
    virtual ColorSchemePtr CS_ORANGE_CLASSIC() const = 0;
    virtual ColorSchemePtr CS_ORANGE() const = 0;
    virtual ColorSchemePtr CS_PINK_ROSE() const = 0;
    virtual ColorSchemePtr CS_PURPLE_LIGHT() const = 0;
    virtual ColorSchemePtr CS_PINK_VIOLET() const = 0;
    virtual ColorSchemePtr CS_RED_DARK() const = 0;
    virtual ColorSchemePtr CS_RED() const = 0;
    virtual ColorSchemePtr CS_BLUE_SKY() const = 0;
    virtual ColorSchemePtr CS_BLUE_LIGHT() const = 0;
    virtual ColorSchemePtr CS_BLUE_MID() const = 0;
    virtual ColorSchemePtr CS_BLUE_DARK() const = 0;
    virtual ColorSchemePtr CS_YELLOW() const = 0;
    virtual ColorSchemePtr CS_GREEN_LIGHT() const = 0;
    virtual ColorSchemePtr CS_GREEN_MID() const = 0;
    virtual ColorSchemePtr CS_GREEN_DARK() const = 0;
    // Returned by reference, so an implementation must keep the list alive beyond the call; a
    // local vector would leave callers with a dangling reference.
    virtual const std::vector<ColorSchemePtr>& DELUXE_COLOR_SCHEMES() const = 0;
    // Kept apart from the list above in ColorSchemes, where its id is -1.
    virtual ColorSchemePtr CS_TILE_ITEM_QUANTITY() const = 0;
    virtual uint32_t COLOR_ITEM_CATEGORY_ALL() const = 0;
    virtual uint32_t COLOR_ITEM_CATEGORY_GIFTS() const = 0;
    virtual uint32_t COLOR_ITEM_CATEGORY_FOOD() const = 0;
    virtual uint32_t COLOR_ITEM_CATEGORY_CLOTHING() const = 0;
    virtual uint32_t COLOR_ITEM_CATEGORY_COUPONS() const = 0;
    virtual uint32_t COLOR_ITEM_CATEGORY_FURNITURE() const = 0;
    virtual uint32_t COLOR_ITEM_CATEGORY_OBJECTS() const = 0;
    virtual uint32_t COLOR_DELUXE_BACKDROP_TILE_OFF() const = 0;
    virtual uint32_t COLOR_DELUXE_BACKDROP_TILE_OVER() const = 0;
    virtual uint32_t COLOR_DELUXE_BACKDROP_TILE_SELECTED() const = 0;
    virtual uint32_t STANDARD_COLOR_BLUE() const = 0;
    // Also a role: ColorSchemes returns the classic orange scheme, so callers should not assume a
    // scheme found nowhere else.
    virtual ColorSchemePtr STANDARD_COLOR_SCHEME_BUTTON() const = 0;
    virtual uint32_t COLOR_CHOOSER_BACKGROUND() const = 0;
    virtual uint32_t COLOR_CHOOSER_CONTENT() const = 0;
};

}  // namespace services::styleService
