#pragma once
#include <vector>

#include "platform/display/DisplayObject.hpp"

namespace platform::render {

// The topmost object of `root`'s tree that paints every pixel of the
// rectangle (0, 0, width, height) of the root's space fully opaque, so that
// whatever is drawn before it cannot show: the path to it, from `root` to
// the object itself, or empty when there is none. Only what is certain
// counts: an opaque bitmap shown upright, fully visible, with no alpha, no
// alpha transform, filter or mask on the way down.
std::vector<const display::DisplayObject*> opaqueCover(const display::DisplayObject& root, double width,
                                                       double height);
// The same for any rectangle of the root's space.
std::vector<const display::DisplayObject*> opaqueCover(const display::DisplayObject& root, const draw::Rectangle& area);

}  // namespace platform::render
