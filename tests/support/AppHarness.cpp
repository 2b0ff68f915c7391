/*
 * Sets up the surroundings of a whole app in dependency order (folders, device, server, packages,
 * display) and takes them down again with the entry view first. Input helpers send pointer or text
 * events to the display and then run frames, and each of those frames waits for work on other
 * threads before and after it. The folders and the device are process-wide settings, so the
 * destructor clears them for the next test.
 */
#include "support/AppHarness.hpp"

#include <gtest/gtest.h>

#include "platform/device/FakeDevice.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/screen/InputRouter.hpp"
#include "standAloneGames/Packages.hpp"
#include "support/Golden.hpp"
#include "support/GpuScene.hpp"

namespace testsupport {

using namespace platform;

AppHarness::AppHarness(const Options& o) {
    fs::setApplicationStorageDirectory(storage.path());
    fs::setApplicationDirectory(o.applicationDirectory);
    std::shared_ptr<device::Device> device = o.device;
    if (!device) {
        auto fake = std::make_shared<device::FakeDevice>();
        fake->visible = fake->fullScreen = {0, 0, double(o.width), double(o.height)};
        device = fake;
    }
    device::setDevice(device);
    // The server must be running before the packages are registered, since its address goes into
    // them.
    port = server.start();
    standAloneGames::registerPackages(o.addresses ? o.addresses(server.url())
                                                  : standAloneGames::ServerAddresses{server.url(), server.url()});
    screen::DisplayOptions options = displayOptions(o.width, o.height, o.backend);
    options.installFrameHooks = o.drawEveryFrame;
    display = std::make_unique<screen::Display>(options);
    // The drivers are made only when the display's own frame hooks are off; otherwise both
    // pointers stay null.
    if (!o.drawEveryFrame) {
        frameDriver = std::make_unique<display::FrameDriver>();
        animationDriver = std::make_unique<anim::AnimationDriver>();
    }
}

AppHarness::~AppHarness() {
    if (root) {
        display->stage()->removeChild(root);
        root.reset();
    }
    // Posted work runs after the view is gone but while the display and the server still exist.
    clock.runPosted();
    animationDriver.reset();
    frameDriver.reset();
    display.reset();
    server.stop();
    device::setDevice(nullptr);
    fs::setApplicationDirectory({});
    fs::setApplicationStorageDirectory({});
}

void AppHarness::show(std::shared_ptr<platform::display::Sprite> entryView) {
    root = std::move(entryView);
    display->stage()->addChild(root);
    display->stage()->resize(display->width(), display->height());
}

void AppHarness::frame() {
    // Whatever other threads were given comes back before the frame and
    // before the caller looks again, so every run sees the same frames
    // however busy the machine is. A call the server holds on purpose is
    // not waited for while waitForWire is off.
    EXPECT_TRUE(clock.settle(waitForWire)) << "work handed to other threads never came back";
    clock.runFrames(1);
    EXPECT_TRUE(clock.settle(waitForWire)) << "work handed to other threads never came back";
}

bool AppHarness::framesUntil(const std::function<bool()>& done, int limit) {
    // Tests before each frame and once after the last: a limit of 3 runs at most 3 frames, and a
    // limit of 0 only tests.
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        frame();
    }
    return done();
}

void AppHarness::settledFrame() { frame(); }

void AppHarness::pointAt(double x, double y) {
    // Move, press and release each get a frame of their own, so a click takes three frames.
    display->input().pointerMove(x, y);
    frame();
    display->input().pointerDown(x, y);
    frame();
    display->input().pointerUp(x, y);
    frame();
}

::testing::AssertionResult AppHarness::click(platform::display::DisplayObject& target) {
    auto b = target.getBounds(display->stage().get());
    double x = b.x + b.width / 2, y = b.y + b.height / 2;
    auto* hit = display->input().classicTargetAt(x, y);
    bool inside = false;
    // A hit on a descendant counts as a hit on the target, hence the walk up the parents. With no
    // hit at all the loop does not run, and the click fails without sending any input.
    for (auto* o = hit; o; o = o->parent()) inside = inside || o == &target;
    if (!inside)
        return ::testing::AssertionFailure() << "nothing of " << target.name() << " at " << x << "," << y;
    pointAt(x, y);
    return ::testing::AssertionSuccess();
}

void AppHarness::type(const std::string& text) {
    display->input().textInput(text);
    frame();
}

::testing::AssertionResult AppHarness::matchesFrame(const std::string& relativePath) {
    auto frame = display->captureFrame();
    if (!frame) return ::testing::AssertionFailure() << "no frame drawn";
    return matchesGolden(*frame, relativePath);
}

}  // namespace testsupport
