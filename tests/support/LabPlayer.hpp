#pragma once
// A simple player of the lab game in a whole-app fixture: it takes the
// hint's swap as two taps where the atoms are drawn (the GPU layer's stage
// is stretched to the window), and presses the game base's buttons and the
// HUD where they are drawn.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/AppHarness.hpp"

namespace gameBase::views {
class ScreenView;
}
namespace subApplications::vozizidOru {
class VozizidOruGame;
}

namespace testsupport {

struct LabPlayer {
    LabPlayer(AppHarness& app, std::function<subApplications::vozizidOru::VozizidOruGame*()> scene)
        : app(app), scene(std::move(scene)) {}

    // A GPU-drawn object's middle in window pixels.
    platform::draw::Point onWindow(platform::display::DisplayObject& object) const;
    // A tap on a GPU-drawn object, which no classic screen may cover.
    ::testing::AssertionResult tap(platform::display::DisplayObject& object);
    // The hint's swap as two taps; false when there is none.
    bool playOneMove();
    // Plays a move whenever the board waits, after a look of `think`
    // frames, until done() holds.
    bool playUntil(const std::function<bool()>& done, int limit, int think = 30);
    // Presses a game base view's button by its label.
    ::testing::AssertionResult press(gameBase::views::ScreenView& view, const std::string& label);

    AppHarness& app;
    std::function<subApplications::vozizidOru::VozizidOruGame*()> scene;
};

}  // namespace testsupport
