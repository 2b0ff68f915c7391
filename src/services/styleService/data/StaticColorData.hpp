/*
 * Stores the schemes and single colours that ColorSchemes hands out. The schemes are shared
 * objects built at run time during static initialisation, while the single colours are
 * compile-time constants and can be used at any point. Nothing here is ever changed after
 * start-up.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "services/styleService/data/ColorScheme.hpp"

namespace services::styleService {

// The compiled-in colour schemes and single colours.
struct StaticColorData {
    // Adding a scheme takes a declaration here, a definition in the source file and, if it is to
    // be found by id, an entry in the list.
    static const ColorSchemePtr DELUXE_CLASSIC_PURPLE;
    static const ColorSchemePtr DELUXE_CLASSIC_ORANGE;
    static const ColorSchemePtr DELUXE_GREEN_LIGHT;
    static const ColorSchemePtr DELUXE_GREEN_DARK;
    static const ColorSchemePtr DELUXE_PURPLE_LIGHT;
    static const ColorSchemePtr DELUXE_BLUE_DARK;
    static const ColorSchemePtr DELUXE_BLUE_LIGHT;
    static const ColorSchemePtr DELUXE_RED_DARK;
    static const ColorSchemePtr DELUXE_YELLOW;
    static const ColorSchemePtr DELUXE_ORANGE;
    static const ColorSchemePtr DELUXE_PINK_ROSE;
    static const ColorSchemePtr DELUXE_PINK_VIOLET;
    static const ColorSchemePtr DELUXE_RED;
    static const ColorSchemePtr DELUXE_BLUE_SKY;
    static const ColorSchemePtr DELUXE_BLUE_MID;
    static const ColorSchemePtr DELUXE_GREEN_MID;
    // Not in the list: it cannot be picked by id.
    static const ColorSchemePtr CS_TILE_ITEM_QUANTITY;
    // The sixteen, by list position.
    static const std::vector<ColorSchemePtr> DELUXE_COLOR_SCHEMES;
    // List position 1.
    static const ColorSchemePtr STANDARD_COLOR_SCHEME_BUTTON;

    // Written as 0xRRGGBB with the top byte zero, so code that needs an alpha value must add it.
    static constexpr uint32_t COLOR_ITEM_CATEGORY_ALL = 0xFFFFFF;
    static constexpr uint32_t COLOR_ITEM_CATEGORY_GIFTS = 0xFFDCE4;
    static constexpr uint32_t COLOR_ITEM_CATEGORY_FOOD = 0xFFF1DC;
    static constexpr uint32_t COLOR_ITEM_CATEGORY_CLOTHING = 0xDCFFE4;
    static constexpr uint32_t COLOR_ITEM_CATEGORY_COUPONS = 0xB0E6BA;
    static constexpr uint32_t COLOR_ITEM_CATEGORY_FURNITURE = 0xF1FFDC;
    static constexpr uint32_t COLOR_ITEM_CATEGORY_OBJECTS = 0xCCE6FF;
    static constexpr uint32_t COLOR_DELUXE_BACKDROP_TILE_OFF = 0xFFBB00;
    // Over and selected share one value but are separate constants, so either can be changed
    // alone.
    static constexpr uint32_t COLOR_DELUXE_BACKDROP_TILE_OVER = 0x8900CB;
    static constexpr uint32_t COLOR_DELUXE_BACKDROP_TILE_SELECTED = 0x8900CB;
    static constexpr uint32_t STANDARD_COLOR_BLUE = 0x000099;
    static constexpr uint32_t COLOR_CHOOSER_BACKGROUND = 0x48056F;
    static constexpr uint32_t COLOR_CHOOSER_CONTENT = 0x8C00CE;

    // The first scheme of the list with that id, or null.
    static ColorSchemePtr schemeById(int id);
};

}  // namespace services::styleService
