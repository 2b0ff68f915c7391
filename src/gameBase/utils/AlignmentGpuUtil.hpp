#pragma once
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"

namespace gameBase::utils {

// Rows and columns of GPU-drawn objects, in their parent's coordinates.
// Null entries take no place and no gap.
class AlignmentGpuUtil {
public:
    AlignmentGpuUtil() = delete;
    static void alignHBox(double marginX, const std::string& alignY,
                          const std::vector<platform::display::DisplayObject*>& objects);
    static void alignVBox(double marginY, const std::string& alignX,
                          const std::vector<platform::display::DisplayObject*>& objects);
};

}  // namespace gameBase::utils
