#pragma once
#include <optional>
#include <string>

#include "platform/display/DisplayObject.hpp"

namespace gameBase::utils {

// Placing display objects on the screen. Alignments are "left", "right",
// "top", "bottom" and "center"; any other text leaves the coordinate as it is.
class AlignmentUtil {
public:
    AlignmentUtil() = delete;
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* TOP = "top";
    static constexpr const char* BOTTOM = "bottom";
    static constexpr const char* CENTER = "center";

    // right and bottom are the area's right and bottom edges; left and top
    // the places for left and top alignment. Centring measures from 0.
    static void alignToScreen(platform::display::DisplayObject* displayObject, const std::string& alignY,
                              const std::string& alignX, double left, double top, double right, double bottom);
    static void centerHorizontal(double width, platform::display::DisplayObject* displayObject);
    static void centerVertical(double height, platform::display::DisplayObject* displayObject);
    // The second character of a two-character alignment code.
    static std::optional<std::string> getHorizontalAlignment(const std::optional<std::string>& value);
    // The first character of an alignment code.
    static std::optional<std::string> getVerticalAlignment(const std::optional<std::string>& value);
};

}  // namespace gameBase::utils
