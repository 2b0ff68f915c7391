#pragma once
#include <cstdint>

#include "platform/display/DisplayObject.hpp"
#include "platform/gpu/Layer.hpp"
#include "platform/screen/Display.hpp"

namespace testsupport {

// A display of the given size and backend without frame hooks: the test (or
// its manual clock) drives every frame.
platform::screen::DisplayOptions displayOptions(int width, int height,
                                                platform::screen::Backend backend = platform::screen::Backend::Software);

// A GPU layer on a display, started, whose root (a plain gpu::Sprite) is
// already made.
struct GpuScene {
    explicit GpuScene(platform::screen::Display& display, uint32_t background = 0);
    platform::display::DisplayObjectContainer& root();
    platform::gpu::Layer layer;
};

}  // namespace testsupport
