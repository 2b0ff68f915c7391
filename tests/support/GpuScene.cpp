/*
 * Prepares options for a display without frame hooks and puts a started GPU layer on one;
 * construction has to start the layer and run the posted tasks before root() is used.
 */
#include "support/GpuScene.hpp"

#include "platform/gpu/Mesh.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/testing/ManualClock.hpp"

namespace testsupport {

using namespace platform;

screen::DisplayOptions displayOptions(int width, int height, screen::Backend backend) {
    screen::DisplayOptions o;
    o.width = width;
    o.height = height;
    o.backend = backend;
    o.installFrameHooks = false;
    return o;
}

GpuScene::GpuScene(screen::Display& display, uint32_t background)
    : layer([] { return std::make_shared<gpu::Sprite>(); }, &display) {
    layer.stage()->color = background;
    layer.start();
    platform::testing::ManualClock::runPostedTasks();
}

display::DisplayObjectContainer& GpuScene::root() {
    // Nothing checks this cast at run time; it relies on the constructor's factory making a
    // gpu::Sprite.
    return static_cast<display::DisplayObjectContainer&>(*layer.root());
}

}  // namespace testsupport
