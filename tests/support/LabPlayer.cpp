/*
 * Plays the running app through its window as a user would: it finds objects on the GPU layer,
 * turns their centres into window points and sends pointer input there. playUntil() runs frames
 * and makes hinted moves whenever the game waits for one, while press() clicks a screen's button
 * by its label.
 */
#include "support/LabPlayer.hpp"

#include "gameBase/componenets/TextButton.hpp"
#include "gameBase/views/ScreenView.hpp"
#include "platform/screen/InputRouter.hpp"
#include "subApplications/vozizidOru/VozizidOruGame.hpp"
#include "subApplications/vozizidOru/controllers/HintController.hpp"
#include "subApplications/vozizidOru/gameObjects/Board.hpp"
#include "subApplications/vozizidOru/gameObjects/BoardView.hpp"
#include "support/LabHeadlessGame.hpp"

namespace testsupport {

namespace vo = subApplications::vozizidOru;

// Bounds are in stage units and are scaled to the window: a centre at 100 on a stage 400 wide
// lands at 200 in a window 800 wide.
platform::draw::Point LabPlayer::onWindow(platform::display::DisplayObject& object) const {
    auto& layer = *app.display->layers().front();
    auto b = object.getBounds(&layer);
    return {(b.x + b.width / 2) * app.display->width() / layer.stageWidth(),
            (b.y + b.height / 2) * app.display->height() / layer.stageHeight()};
}

::testing::AssertionResult LabPlayer::tap(platform::display::DisplayObject& object) {
    auto p = onWindow(object);
    // A classic display object at this point would take the input instead of the layer, so the tap
    // is refused with a message.
    if (app.display->input().classicTargetAt(p.x, p.y))
        return ::testing::AssertionFailure() << "a screen covers " << object.name();
    app.pointAt(p.x, p.y);
    return ::testing::AssertionSuccess();
}

bool LabPlayer::playOneMove() {
    auto* game = scene();
    if (!game) return false;
    std::vector<vo::gameObjects::Node*> nodes;
    for (auto& n : game->board()->nods()) nodes.push_back(n.get());
    vo::controllers::HintController hints;
    auto* moving = hints.findHints(nodes);
    // Without a hint `moving` is null, and the partner is then null as well, so one test covers
    // both cases.
    auto* partner = labtest::lineMakingPartner(moving);
    if (!partner) return false;
    platform::display::DisplayObject *a = nullptr, *b = nullptr;
    for (auto& v : game->boardView()->nodeViews()) {
        if (v->node() == moving) a = v.get();
        if (v->node() == partner) b = v.get();
    }
    // The tap on the partner is sent only if the first one got through.
    return a && b && tap(*a) && tap(*b);
}

bool LabPlayer::playUntil(const std::function<bool()>& done, int limit, int think) {
    int waited = 0;
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        auto* game = scene();
        // `waited` grows only in frames where the game can take a move, so with think = 2 the move
        // comes in the third such frame.
        if (game && game->waitingForMove() && game->board()->enabled() && ++waited > think) {
            // When no move can be made, the loop stops at once instead of using up the remaining
            // frames.
            if (!playOneMove()) return done();
            waited = 0;
        }
        app.frame();
    }
    return done();
}

::testing::AssertionResult LabPlayer::press(gameBase::views::ScreenView& view, const std::string& label) {
    const auto& labels = view.buttonLabels();
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i] == label) {
            // Labels and buttons are matched by position; at() throws if there is no button for
            // the label's index.
            auto& button = view.uiButtons().at(i);
            if (button->stateType() == gameBase::componenets::BaseButton::DISABLED_STATE)
                return ::testing::AssertionFailure() << label << " is not enabled";
            return app.click(*button);
        }
    return ::testing::AssertionFailure() << "no button " << label;
}

}  // namespace testsupport
