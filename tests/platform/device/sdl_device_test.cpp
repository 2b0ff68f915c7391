// The desktop as a device turns its window: width and height swap at the
// request, the orientation follows on the loop's next turn.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/device/SdlDevice.hpp"
#include "platform/testing/ManualClock.hpp"

namespace {

using namespace platform;

// Turns a hidden 1280 by 800 window to the left and back again. The size is read from SDL itself,
// so the check does not rest on what the device reports.
TEST(SdlDeviceRotation, TurningTheDeviceTurnsTheWindow) {
    platform::testing::ManualClock clock;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("turn", 0, 0, 1280, 800, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    {
        // The test creates and destroys the window, so this inner block ends the device before the
        // window it refers to goes away.
        device::SdlDevice desktop(window);
        std::vector<std::string> changes;
        // Kept in a variable because the same listener is needed again to remove it.
        events::Listener onChange([&](events::Event& e) {
            auto& o = static_cast<device::StageOrientationEvent&>(e);
            changes.push_back(o.beforeOrientation + ">" + o.afterOrientation);
        });
        desktop.addEventListener(device::StageOrientationEvent::ORIENTATION_CHANGE, onChange);
        EXPECT_TRUE(desktop.supportsOrientationChange());
        int w = 0, h = 0;
        desktop.setOrientation(device::orientation::ROTATED_LEFT);
        SDL_GetWindowSize(window, &w, &h);
        EXPECT_EQ(w, 800);
        EXPECT_EQ(h, 1280);
        EXPECT_EQ(desktop.orientation(), device::orientation::DEFAULT);  // not yet
        clock.runPosted();
        EXPECT_EQ(desktop.orientation(), device::orientation::ROTATED_LEFT);
        EXPECT_EQ(desktop.visibleBounds().width, 800);
        // Asking for the orientation it has changes nothing.
        desktop.setOrientation(device::orientation::ROTATED_LEFT);
        // Runs anything the repeated request might have posted, so that an unwanted event would
        // show up in changes below.
        clock.runPosted();
        desktop.setOrientation(device::orientation::DEFAULT);
        clock.runPosted();
        SDL_GetWindowSize(window, &w, &h);
        EXPECT_EQ(w, 1280);
        EXPECT_EQ(h, 800);
        // Three requests leave two entries, because the repeated one raised no event.
        EXPECT_EQ(changes, (std::vector<std::string>{"default>rotatedLeft", "rotatedLeft>default"}));
        desktop.removeEventListener(device::StageOrientationEvent::ORIENTATION_CHANGE, onChange);
    }
    // The window goes before the video subsystem it was created under.
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
