// What the player sees of the game base's screens, drawn off-screen and
// compared with tests/gameBase/views/golden/ (TUMLET_UPDATE_GOLDENS=1
// writes them; look at them before committing).
#include <gtest/gtest.h>

#include "gameBase/views/GameEndView.hpp"
#include "gameBase/views/InstructionsView.hpp"
#include "gameBase/views/StandAloneGameView.hpp"
#include "gameBase/views/StartMenuView.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/screen/Display.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/GameBaseViews.hpp"
#include "support/Golden.hpp"
#include "support/GpuScene.hpp"

using namespace gameBase::views;

namespace {

// The name serves three times: in the golden image's file name, in the test's name and in failure
// messages. It must therefore be unique in SIZES and fit both a file name and a gtest name.
struct Size {
    int width, height;
    const char* name;
};
// Two landscape sizes and one portrait size; 720x1280 is the entry that brings in the portrait
// clips. A new entry needs its own golden image for each screen checked below.
const Size SIZES[] = {{1280, 800, "1280x800"}, {720, 1280, "720x1280"}, {1600, 720, "1600x720"}};
// gtest finds this function through the argument's namespace, so it has to stay beside Size.
// Without it a failing case would print the struct's raw bytes.
void PrintTo(const Size& size, std::ostream* out) { *out << size.name; }

// One screen of one size on an off-screen display, the lab's dark blue
// behind it as the game's scene would be.
class ScreenShot {
public:
    // The orientation comes from the size itself, so 1600x720 is landscape. Ratio and score are
    // set before a view exists: 7400 * 0.005 = 37, the same amount the end screen tests write by
    // hand.
    explicit ScreenShot(const Size& size)
        : world(size.width, size.height, true, size.width > size.height),
          display(testsupport::displayOptions(size.width, size.height)),
          name(size.name) {
        display.stage()->color = 0x0B1A33;
        world.reward->setZuzerodiRatio(0.005);
        world.reward->setScore(7400);
    }
    // Draws one frame of the view alone on the stage and compares it with the golden image, for
    // example start_menu_1280x800.png. It has to return void because ASSERT_NE leaves the function
    // it stands in. Afterwards the view is destroyed, so a test must take its measurements before
    // calling this.
    void check(const std::shared_ptr<ScreenView>& view, const std::string& screen) {
        view->setEnabled(true);
        display.stage()->addChild(view);
        display.renderFrame(true);
        auto frame = display.captureFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(testsupport::matchesGolden(*frame, "gameBase/views/golden/" + screen + "_" + name + ".png"));
        display.stage()->removeChild(view);
        view->destroy();
    }
    std::string endScreen() const { return world.access->isLandscapeOrientation() ? "GameEndScreenWeb" : "GameEndScreenMobile"; }
    // Decided by the same orientation call as endScreen, so both panels and end screens follow the
    // world's setting and not the size a second time.
    std::string loginPanel() const {
        return world.access->isLandscapeOrientation() ? "standAlonePanelLandscape" : "standAlonePanePortrait";
    }

    // Members are built in this order and torn down in reverse: the clock exists before the world
    // and the display, and the world outlives the display whose stage held its views.
    platform::testing::ManualClock clock;
    testsupport::GameBaseViews world;
    platform::screen::Display display;
    std::string name;
};

class GameBaseScreens : public ::testing::TestWithParam<Size> {};

}  // namespace

TEST_P(GameBaseScreens, StartMenu) {
    ScreenShot shot(GetParam());
    shot.check(std::make_shared<StartMenuView>(nullptr, shot.world.clip("splash"), shot.world.access.get()),
               "start_menu");
}

TEST_P(GameBaseScreens, InstructionsFirstPage) {
    ScreenShot shot(GetParam());
    shot.check(std::make_shared<InstructionsView>(nullptr, shot.world.clip("instructions"), shot.world.access.get()),
               "instructions_page1");
}

TEST_P(GameBaseScreens, EndScreenWithoutBonus) {
    ScreenShot shot(GetParam());
    auto view = std::make_shared<GameEndView>(nullptr, shot.world.clip(shot.endScreen()), shot.world.access.get());
    view->updateScore(7400);
    view->updateZuzerodi(37);
    view->updateZuzerodiBonus(0);
    view->updateButtonTextForStandaloneGame();
    view->runGameOverTitleAnimation();
    // The title is put on its last frame and stopped, so the picture doesn't depend on how far the
    // animation has run.
    view->gameOverAnimation()->gotoAndStop(view->gameOverAnimation()->totalFrames());
    shot.check(view, "end_screen");
}

TEST_P(GameBaseScreens, EndScreenWithBonus) {
    ScreenShot shot(GetParam());
    auto view = std::make_shared<GameEndView>(nullptr, shot.world.clip(shot.endScreen()), shot.world.access.get());
    view->updateScore(7400);
    view->updateZuzerodi(37);
    view->updateZuzerodiBonus(15);
    view->showBestScoreIcon();
    // showBestScoreIcon starts the icon playing; holding it on frame 1 keeps the image the same
    // from run to run.
    view->bestScoreIcon()->gotoAndStop(1);
    view->gameOverAnimation()->gotoAndStop(view->gameOverAnimation()->totalFrames());
    shot.check(view, "end_screen_bonus");
}

TEST_P(GameBaseScreens, LoginPanel) {
    ScreenShot shot(GetParam());
    auto view = std::make_shared<StandAloneGameView>(nullptr, shot.world.clip(shot.loginPanel()), shot.world.access.get());
    shot.check(view, "login_panel");
    // check has already destroyed the view, but the pointer held here keeps the object alive for
    // this call.
    view->cleanup();
}

// The message line stands on its plate in the top-left corner, clear of
// the screen's title and of everything else drawn, on the end screen and on
// the log-in panel, with the longest texts the controllers write there.
TEST_P(GameBaseScreens, EndScreenMessage) {
    ScreenShot shot(GetParam());
    auto view = std::make_shared<GameEndView>(nullptr, shot.world.clip(shot.endScreen()), shot.world.access.get());
    view->updateScore(7400);
    view->updateZuzerodi(37);
    view->updateZuzerodiBonus(0);
    view->updateButtonTextForStandaloneGame();
    view->runGameOverTitleAnimation();
    view->gameOverAnimation()->gotoAndStop(view->gameOverAnimation()->totalFrames());
    auto line = view->showMessage("Sorry, a Wi-Fi or mobile connection is required to load an application.");
    ASSERT_TRUE(view->messagePlate());
    auto plate = view->messagePlate()->getBounds(view.get());
    auto text = line->getBounds(view.get());
    // Both rectangles are in the view's own coordinates, so they compare directly. The plate must
    // hold the text on the left, the right and the bottom; the top edge isn't compared.
    EXPECT_LE(plate.x, text.x);
    EXPECT_GE(plate.x + plate.width, text.x + text.width);
    EXPECT_GE(plate.y + plate.height, text.y + text.height);
    auto title = view->gameOverAnimation()->getBounds(view.get());
    EXPECT_LE(plate.y + plate.height, title.y) << "the plate ends above the title";
    shot.check(view, "end_screen_message");
}

TEST_P(GameBaseScreens, LoginPanelMessage) {
    ScreenShot shot(GetParam());
    auto view = std::make_shared<StandAloneGameView>(nullptr, shot.world.clip(shot.loginPanel()), shot.world.access.get());
    view->showMessage("Sorry, that account information is not correct.");
    auto plate = view->messagePlate()->getBounds(view.get());
    // The title is the panel clip's first picture after its background.
    auto* clip = dynamic_cast<platform::display::DisplayObjectContainer*>(view->screenAsset().get());
    ASSERT_TRUE(clip);
    auto title = clip->getChildAt(1)->getBounds(view.get());
    // The plate may reach into the top quarter of the title picture. With a title at y 100 and 80
    // high, it would have to end by 120.
    EXPECT_LE(plate.y + plate.height, title.y + title.height * 0.25) << "the plate ends above the title's letters";
    shot.check(view, "login_panel_message");
    view->cleanup();
}

// The suffix gives readable names such as Sizes/GameBaseScreens.StartMenu/S1280x800, which can be
// used in a test filter.
INSTANTIATE_TEST_SUITE_P(Sizes, GameBaseScreens, ::testing::ValuesIn(SIZES),
                         [](const ::testing::TestParamInfo<Size>& info) { return std::string("S") + info.param.name; });
