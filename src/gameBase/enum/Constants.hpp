#pragma once

namespace gameBase::enums {

// The game base's alignment words; the corner words also name the children
// of a screen's art that keep their distance to that corner.
struct Constants {
    static constexpr const char* TOP_LEFT = "topLeft";
    static constexpr const char* TOP_RIGHT = "topRight";
    static constexpr const char* BOTTOM_LEFT = "bottomLeft";
    static constexpr const char* BOTTOM_RIGHT = "bottomRight";
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* TOP = "top";
    static constexpr const char* BOTTOM = "bottom";
    static constexpr const char* CENTER = "center";
};

}  // namespace gameBase::enums
