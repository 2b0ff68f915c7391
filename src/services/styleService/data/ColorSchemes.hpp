/*
 * Gives callers the compiled-in schemes and colours through an interface, so that they need not
 * name StaticColorData. Each getter forwards to one static value and the object keeps no colour
 * state of its own, so separate instances return the same schemes. Schemes come back as shared
 * pointers to constant objects, single colours as plain numbers. The getters rely on the static
 * schemes having been initialised first.
 */
#pragma once
#include <string>

#include "base/FrameworkObjectBase.hpp"
#include "services/styleService/data/StaticColorData.hpp"
#include "services/styleService/interfaces/IColorSchemes.hpp"

namespace services::styleService {

// The catalogue of the compiled-in schemes and colours by name.
class ColorSchemes : public base::ServiceObjectBase, public virtual IColorSchemes {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.styleService.data::ColorSchemes";
    using D = StaticColorData;

    ColorSchemes(core::interfaces::ICore* core, std::string serviceName)
        : ServiceObjectBase(QUALIFIED_NAME, core, std::move(serviceName), -1) {}

    // The same object as CS_YELLOW, not a copy, so a change to the yellow scheme's colours also
    // changes the component default.
    ColorSchemePtr CS_COMPONENT_DEFAULT() const override { return D::DELUXE_YELLOW; }
    ColorSchemePtr CS_PURPLE_CLASSIC() const override { return D::DELUXE_CLASSIC_PURPLE; }
    ColorSchemePtr CS_ORANGE_CLASSIC() const override { return D::DELUXE_CLASSIC_ORANGE; }
    // A different scheme from CS_ORANGE_CLASSIC: the fill is 0xFF8C00 here and 0xFFCC00 there.
    ColorSchemePtr CS_ORANGE() const override { return D::DELUXE_ORANGE; }
    ColorSchemePtr CS_PINK_ROSE() const override { return D::DELUXE_PINK_ROSE; }
    ColorSchemePtr CS_PURPLE_LIGHT() const override { return D::DELUXE_PURPLE_LIGHT; }
    ColorSchemePtr CS_PINK_VIOLET() const override { return D::DELUXE_PINK_VIOLET; }
    ColorSchemePtr CS_RED_DARK() const override { return D::DELUXE_RED_DARK; }
    ColorSchemePtr CS_RED() const override { return D::DELUXE_RED; }
    ColorSchemePtr CS_BLUE_SKY() const override { return D::DELUXE_BLUE_SKY; }
    ColorSchemePtr CS_BLUE_LIGHT() const override { return D::DELUXE_BLUE_LIGHT; }
    ColorSchemePtr CS_BLUE_MID() const override { return D::DELUXE_BLUE_MID; }
    ColorSchemePtr CS_BLUE_DARK() const override { return D::DELUXE_BLUE_DARK; }
    ColorSchemePtr CS_YELLOW() const override { return D::DELUXE_YELLOW; }
    ColorSchemePtr CS_GREEN_LIGHT() const override { return D::DELUXE_GREEN_LIGHT; }
    ColorSchemePtr CS_GREEN_MID() const override { return D::DELUXE_GREEN_MID; }
    ColorSchemePtr CS_GREEN_DARK() const override { return D::DELUXE_GREEN_DARK; }
    // A reference to the static list, not a copy. The position in it equals the scheme's id, not
    // its tile index.
    const std::vector<ColorSchemePtr>& DELUXE_COLOR_SCHEMES() const override { return D::DELUXE_COLOR_SCHEMES; }
    // Has to be fetched here, because a search of the list by id does not find it.
    ColorSchemePtr CS_TILE_ITEM_QUANTITY() const override { return D::CS_TILE_ITEM_QUANTITY; }
    // The category colours are single background-free values, not schemes: they carry no bevel,
    // outline or text colour.
    uint32_t COLOR_ITEM_CATEGORY_ALL() const override { return D::COLOR_ITEM_CATEGORY_ALL; }
    uint32_t COLOR_ITEM_CATEGORY_GIFTS() const override { return D::COLOR_ITEM_CATEGORY_GIFTS; }
    uint32_t COLOR_ITEM_CATEGORY_FOOD() const override { return D::COLOR_ITEM_CATEGORY_FOOD; }
    uint32_t COLOR_ITEM_CATEGORY_CLOTHING() const override { return D::COLOR_ITEM_CATEGORY_CLOTHING; }
    uint32_t COLOR_ITEM_CATEGORY_COUPONS() const override { return D::COLOR_ITEM_CATEGORY_COUPONS; }
    uint32_t COLOR_ITEM_CATEGORY_FURNITURE() const override { return D::COLOR_ITEM_CATEGORY_FURNITURE; }
    uint32_t COLOR_ITEM_CATEGORY_OBJECTS() const override { return D::COLOR_ITEM_CATEGORY_OBJECTS; }
    uint32_t COLOR_DELUXE_BACKDROP_TILE_OFF() const override { return D::COLOR_DELUXE_BACKDROP_TILE_OFF; }
    // Currently equal to the selected colour, so the two states cannot be told apart by this
    // value.
    uint32_t COLOR_DELUXE_BACKDROP_TILE_OVER() const override { return D::COLOR_DELUXE_BACKDROP_TILE_OVER; }
    uint32_t COLOR_DELUXE_BACKDROP_TILE_SELECTED() const override { return D::COLOR_DELUXE_BACKDROP_TILE_SELECTED; }
    uint32_t STANDARD_COLOR_BLUE() const override { return D::STANDARD_COLOR_BLUE; }
    // The same object as CS_ORANGE_CLASSIC, the scheme with id 1.
    ColorSchemePtr STANDARD_COLOR_SCHEME_BUTTON() const override { return D::STANDARD_COLOR_SCHEME_BUTTON; }
    uint32_t COLOR_CHOOSER_BACKGROUND() const override { return D::COLOR_CHOOSER_BACKGROUND; }
    uint32_t COLOR_CHOOSER_CONTENT() const override { return D::COLOR_CHOOSER_CONTENT; }
};

}  // namespace services::styleService
