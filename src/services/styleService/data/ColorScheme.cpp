/*
 * Looks up a scheme's colours by key and defines the compiled-in schemes. The scheme objects are
 * built during static initialisation, and the list and the button default then copy pointers to
 * them, so these definitions must stay in this order. schemeById searches that list alone. Code
 * that runs during static initialisation in another source file must not count on any of them
 * being set.
 */
#include "services/styleService/data/ColorScheme.hpp"

#include "services/styleService/data/StaticColorData.hpp"

namespace services::styleService {

// Matches the whole key, case included. An unknown key gives 0, which is also black: the classic
// purple scheme's text shadow is 0x000000, so a caller cannot tell the two apart by the result.
uint32_t ColorScheme::getColorByName(const std::string& key) const {
    if (key == _FILL_COLOR) return fill_;
    if (key == _BEVEL_LIGHT_COLOR) return bevelLight_;
    if (key == _BEVEL_DARK_COLOR) return bevelDark_;
    if (key == _OUTLINE_COLOR) return outline_;
    if (key == _TEXT_COLOR) return text_;
    if (key == _TEXT_SHADOW_COLOR) return textShadow_;
    if (key == _DISABLED_TEXT_COLOR) return disabledText_;
    return 0;
}

// Colours are printed in decimal, not hex: a fill of 0x8E00D0 appears as 9306320.
std::string ColorScheme::toString() const {
    return "(ColorScheme dbId=" + std::to_string(id_) + "index in tile list:" + std::to_string(index_) +
           "fillColor=" + std::to_string(fill_) + "bevelLightColor=" + std::to_string(bevelLight_) +
           "bevelDarkColor=" + std::to_string(bevelDark_) + "outlineColor=" + std::to_string(outline_) +
           "textColor=" + std::to_string(text_) + "textShadowColor=" + std::to_string(textShadow_) +
           "disabledText_color=" + std::to_string(disabledText_) + ")";
}

namespace {
// Passes no disabled text colour, so each scheme built here takes its dark bevel colour for it;
// for classic purple that is 0x53008C.
ColorSchemePtr scheme(int id, int index, uint32_t fill, uint32_t light, uint32_t dark, uint32_t outline, uint32_t text,
                      uint32_t shadow) {
    return std::make_shared<const ColorScheme>(id, index, fill, light, dark, outline, text, shadow);
}
}  // namespace

// id, tile index, fill, light bevel, dark bevel, outline, text, text shadow
const ColorSchemePtr StaticColorData::DELUXE_CLASSIC_PURPLE =
    scheme(0, 0, 0x8E00D0, 0xC037FF, 0x53008C, 0x4A006C, 0xFFFFFF, 0x000000);
const ColorSchemePtr StaticColorData::DELUXE_CLASSIC_ORANGE =
    scheme(1, 1, 0xFFCC00, 0xFFFF00, 0xFF9900, 0x660000, 0x00005B, 0xFFFF00);
// The id and the tile index are separate orders. This scheme has id 2, its position in the list
// below, but tile index 13.
const ColorSchemePtr StaticColorData::DELUXE_GREEN_LIGHT =
    scheme(2, 13, 0x89D515, 0x9DEA2B, 0x76B812, 0x004000, 0xFFFFFF, 0x004000);
const ColorSchemePtr StaticColorData::DELUXE_GREEN_DARK =
    scheme(3, 15, 0x007400, 0x008A00, 0x005500, 0x004000, 0xFFFFFF, 0x004000);
const ColorSchemePtr StaticColorData::DELUXE_PURPLE_LIGHT =
    scheme(4, 4, 0xCF88FF, 0xDDAAFF, 0xBF60FF, 0x4D0080, 0xFFFFFF, 0x4D0080);
const ColorSchemePtr StaticColorData::DELUXE_BLUE_DARK =
    scheme(5, 11, 0x0000D5, 0x1515F4, 0x0707A3, 0x00005B, 0xFFFFFF, 0x00005B);
const ColorSchemePtr StaticColorData::DELUXE_BLUE_LIGHT =
    scheme(6, 9, 0x0099FF, 0x40B3FF, 0x0086DF, 0x05058F, 0xFFFFFF, 0x05058F);
const ColorSchemePtr StaticColorData::DELUXE_RED_DARK =
    scheme(7, 6, 0x990000, 0xB91111, 0x6A0B0B, 0x400000, 0xFFFFFF, 0x400000);
const ColorSchemePtr StaticColorData::DELUXE_YELLOW =
    scheme(8, 12, 0xFFFF00, 0xFFFFB5, 0xF4E200, 0x554000, 0x554000, 0xFFFFB5);
const ColorSchemePtr StaticColorData::DELUXE_ORANGE =
    scheme(9, 2, 0xFF8C00, 0xFFB415, 0xEA640B, 0x610A0A, 0x00005B, 0xFFFF00);
const ColorSchemePtr StaticColorData::DELUXE_PINK_ROSE =
    scheme(10, 3, 0xFF9595, 0xFFB5B5, 0xFF6A6A, 0x610A0A, 0xFFFFFF, 0x00005B);
const ColorSchemePtr StaticColorData::DELUXE_PINK_VIOLET =
    scheme(11, 5, 0xFF00FF, 0xFF6AFF, 0xD500D5, 0x600060, 0xFFFFFF, 0x600060);
const ColorSchemePtr StaticColorData::DELUXE_RED =
    scheme(12, 7, 0xEA1515, 0xF85C5C, 0xBF0000, 0x400000, 0xFFFFFF, 0x400000);
const ColorSchemePtr StaticColorData::DELUXE_BLUE_SKY =
    scheme(13, 8, 0x88D0FF, 0xB5E1FF, 0x55BBFF, 0x0707A3, 0xFFFFFF, 0x0707A3);
const ColorSchemePtr StaticColorData::DELUXE_BLUE_MID =
    scheme(14, 10, 0x0062F4, 0x2B80FF, 0x004DBF, 0x00005B, 0xFFFFFF, 0x00005B);
const ColorSchemePtr StaticColorData::DELUXE_GREEN_MID =
    scheme(15, 14, 0x4BB30D, 0x53C70E, 0x439E0C, 0x004000, 0xFFFFFF, 0x004000);
// The id and index of -1 lie outside the 0 to 15 used by the listed schemes.
const ColorSchemePtr StaticColorData::CS_TILE_ITEM_QUANTITY =
    scheme(-1, -1, 0x0049B7, 0xF7E300, 0xF7AA00, 0xFFFFFF, 0xFFFFFF, 0x000000);

// Each scheme stands at the position equal to its id, from 0 to 15. Keep that when adding one, and
// define the scheme above this line, or the list would copy a null pointer.
const std::vector<ColorSchemePtr> StaticColorData::DELUXE_COLOR_SCHEMES = {
    DELUXE_CLASSIC_PURPLE, DELUXE_CLASSIC_ORANGE, DELUXE_GREEN_LIGHT, DELUXE_GREEN_DARK,
    DELUXE_PURPLE_LIGHT,   DELUXE_BLUE_DARK,      DELUXE_BLUE_LIGHT,  DELUXE_RED_DARK,
    DELUXE_YELLOW,         DELUXE_ORANGE,         DELUXE_PINK_ROSE,   DELUXE_PINK_VIOLET,
    DELUXE_RED,            DELUXE_BLUE_SKY,       DELUXE_BLUE_MID,    DELUXE_GREEN_MID};

// Shares the object with the classic orange scheme, so comparing the two pointers gives true.
const ColorSchemePtr StaticColorData::STANDARD_COLOR_SCHEME_BUTTON = DELUXE_CLASSIC_ORANGE;

// Compares ids instead of indexing, so negative and too large ids simply give null. schemeById(-1)
// is null too, since the tile quantity scheme is not in the list.
ColorSchemePtr StaticColorData::schemeById(int id) {
    for (auto& s : DELUXE_COLOR_SCHEMES)
        if (s->id() == id) return s;
    return nullptr;
}

}  // namespace services::styleService
