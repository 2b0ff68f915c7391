#pragma once
// What every whole-app fixture needs: the manual clock, storage in a
// temporary folder, a loopback world server whose address stands for the
// build's hosts (every package registered against it), a fake device whose
// screen is the display, and the display itself (optionally with its own
// frame hooks off, so that only captured frames are drawn). The entry view
// a fixture puts on the stage as `root` is taken down first.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/anim/Juggler.hpp"
#include "platform/display/FrameDriver.hpp"
#include "platform/screen/Display.hpp"
#include "platform/testing/ManualClock.hpp"
#include "standAloneGames/Packages.hpp"
#include "support/TempDir.hpp"
#include "support/worldServer/WorldServer.hpp"

namespace platform::device {
class Device;
}

namespace testsupport {

struct AppHarness {
    struct Options {
        int width = 1280, height = 800;
        platform::screen::Backend backend = platform::screen::Backend::Null;
        bool drawEveryFrame = true;
        std::filesystem::path applicationDirectory = TUMLET_DATA_DIR;
        // The device (none: a fake one whose screen is the display).
        std::shared_ptr<platform::device::Device> device;
        // The build's hosts for the server's address (none: both at it).
        std::function<standAloneGames::ServerAddresses(const std::string& url)> addresses;
    };
    explicit AppHarness(const Options& options);
    ~AppHarness();
    AppHarness(const AppHarness&) = delete;
    AppHarness& operator=(const AppHarness&) = delete;

    // Puts the entry view on the stage and gives the window its first layout.
    void show(std::shared_ptr<platform::display::Sprite> entryView);
    void frames(int n) { clock.runFrames(n); }

    // --- frames and input, where things are drawn -------------------------
    // One frame, with the completions of the work handed to other threads
    // (files, decoding, SQL and, with waitForWire, HTTP) all in before it and
    // after it, so no time-out of the manual clock races a loopback reply.
    void frame();
    bool framesUntil(const std::function<bool()>& done, int limit);
    // The same as frame(): every frame is a settled one.
    void settledFrame();
    void pointAt(double x, double y);
    // A click in the middle of a classic object, which must be what the
    // pointer finds there (a failure names the object).
    ::testing::AssertionResult click(platform::display::DisplayObject& target);
    void type(const std::string& text);
    // The drawn frame against golden `relativePath` (under tests/).
    ::testing::AssertionResult matchesFrame(const std::string& relativePath);

    platform::testing::ManualClock clock;
    TempDir storage;
    worldserver::WorldServer server;
    int port = 0;  // the server's, to start it again on
    std::unique_ptr<platform::screen::Display> display;
    std::unique_ptr<platform::display::FrameDriver> frameDriver;
    std::unique_ptr<platform::anim::AnimationDriver> animationDriver;
    std::shared_ptr<platform::display::Sprite> root;
    bool waitForWire = true;
};

}  // namespace testsupport
