#pragma once
#include <string>

#include "platform/display/DisplayObject.hpp"

namespace subApplications::vozizidOru::utils {

// Places one display object inside a width and height.
class AlignUtil {
public:
    AlignUtil() = delete;
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* CENTER = "center";
    static constexpr const char* TOP = "top";
    static constexpr const char* BOTTOM = "bottom";

    // Bounds in the parent's space (without a parent, in the space that the
    // object's own position and scale give); an unknown alignment name
    // leaves that axis alone.
    static void alignDisplayObjectWithinParent(platform::display::DisplayObject& object, double alignWidth,
                                               double alignHeight, const std::string& horizontalAlign = CENTER,
                                               const std::string& verticalAlign = CENTER, double offsetX = 0,
                                               double offsetY = 0);
};

}  // namespace subApplications::vozizidOru::utils
