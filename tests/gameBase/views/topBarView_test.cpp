/*
 * Checks the top bar's layout, the values written to its labels and the events of its buttons, and
 * compares one rendered frame with a stored image. Bar builds the fake asset groups, the
 * controller and the parameter object that holds the labels. All tests but the last build a
 * TopBarView through make(), after adding any labels they need, while the last drives the bar
 * through the controller and the reward data. The labels stay shared with bar.params, so the tests
 * read results back from there.
 */
#include <gtest/gtest.h>

#include "gameBase/componenets/UISimpleButton.hpp"
#include "gameBase/controllers/TopBarController.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/events/GameInfoBarEvent.hpp"
#include "gameBase/topBarComponent/BaseTopBarComponent.hpp"
#include "gameBase/views/TopBarView.hpp"
#include "platform/display/Events.hpp"
#include "platform/screen/Display.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/GameBaseViews.hpp"
#include "support/Golden.hpp"
#include "support/GpuScene.hpp"

using gameBase::views::TopBarView;
using namespace gameBase::topBarComponent;

namespace {

struct Bar {
    Bar(int screenWidth, int screenHeight, bool isDevice, bool landscape = true)
        : world(screenWidth, screenHeight, isDevice, landscape) {
        gameBaseGroup = std::make_shared<testsupport::FakeAssetGroup>(world.core.get(), 4289);
        gameBaseGroup->libraries["gameAsset"] = world.art.gameAsset;
        world.access->setGameBaseAssets(gameBaseGroup);
        gameGroup = std::make_shared<testsupport::FakeAssetGroup>(world.core.get(), 1025);
        controller = std::make_shared<gameBase::controllers::TopBarController>(gameGroup, gameBaseGroup, screenWidth,
                                                                                screenHeight, world.access.get());
        params = std::make_shared<TopBarParameterObject>();
    }
    // The order here is relied on by the tests, which fetch labels by index: 0 is SCORE, 1 is
    // LEVELS, 2 is zuzerodi and 3 is TIME_ID.
    void addLabGameComponents() {
        params->addComponent(controller->createSimpleLabel("SCORE", "Score", "00000"));
        params->addComponent(controller->createSimpleLabel("LEVELS", "Level", "00000"));
        params->addComponent(controller->createIconLabel("zuzerodi", "0000"));
        params->addComponent(std::dynamic_pointer_cast<BaseTopBarComponent>(
            controller->createTimerLabel("TIME_ID", "Time", "00000")));
    }
    std::shared_ptr<TopBarView> make(int width) {
        return std::make_shared<TopBarView>(gameGroup, gameBaseGroup, width, world.access->height(),
                                            world.access.get(), params);
    }
    // Declared first and so destroyed last: the controller is given a raw pointer from
    // world.access, which must stay valid as long as the controller lives.
    testsupport::GameBaseViews world;
    std::shared_ptr<testsupport::FakeAssetGroup> gameBaseGroup, gameGroup;
    std::shared_ptr<gameBase::controllers::TopBarController> controller;
    std::shared_ptr<TopBarParameterObject> params;
};

}  // namespace

TEST(TopBarView, OffADeviceTheBarSpansTheGivenWidth) {
    // The screen is 1280 wide but the bar is made 800 wide, so the positions below show that the
    // bar follows the width passed to make() and not the screen.
    Bar bar(1280, 800, false);
    bar.addLabGameComponents();
    auto view = bar.make(800);
    EXPECT_EQ(view->barScaling(), 1);
    ASSERT_NE(view->rightEdge(), nullptr);
    EXPECT_NEAR(view->rightEdge()->x() + view->rightEdge()->width(), 800, 1e-9);
    auto& close = *view->closeButton();
    // 0.54 of its drawn size in landscape, cut to whole pixels.
    EXPECT_NEAR(close.width(), std::trunc(close.upState()->width() * 0.54), 1e-9);
    // The button keeps a tenth of its own width free on its right. An up state 45 wide would give
    // 24.3, cut to 24, and x would be 800 - 26.4 = 773.6, cut to 773.
    EXPECT_EQ(close.x(), std::trunc(800 - close.width() * 1.1));
    ASSERT_NE(view->soundToggle(), nullptr);
    EXPECT_EQ(view->soundToggle()->x(), std::trunc(close.x() - view->soundToggle()->width() * 1.1));

    // Each label starts a fifth of the bar's height after the one before.
    double gap = view->barHeight() * 0.2, end = 0;
    // The gap is measured from the end of the previous label, with 0 for the first, so a wider
    // label pushes the later ones to the right. x keeps its fraction, while y is centred and cut
    // to whole pixels.
    for (auto& component : bar.params->componentList()) {
        EXPECT_NEAR(component->x(), end + gap, 1e-9) << component->componentname();
        EXPECT_EQ(component->y(), std::trunc((view->barHeight() - component->height()) * 0.5));
        end = component->x() + component->width();
    }
}

TEST(TopBarView, OnADeviceTheBarIsAShareOfTheScreenHeight) {
    Bar wide(1920, 1080, true);
    // 118 of 1080 is just under 11 percent.
    EXPECT_EQ(wide.make(1920)->barHeight(), 118);
}

TEST(TopBarView, InPortraitTheBarIsLower) {
    Bar tall(1080, 1920, true, false);
    // 134 of 1920 is just under 7 percent, and the false passed to Bar is what selects portrait.
    EXPECT_EQ(tall.make(1080)->barHeight(), 134);
}

TEST(TopBarView, ValuesGoToTheNamedComponentOnly) {
    Bar bar(1280, 800, false);
    bar.addLabGameComponents();
    auto view = bar.make(800);
    view->setValue("SCORE", "SCOREValue", "1250");
    auto score = std::dynamic_pointer_cast<SimpleLabel>(bar.params->componentList()[0]);
    EXPECT_EQ(score->textFieldOf("SCOREValue")->text(), "1250");
    view->setValue("NOPE", "NOPEValue", "1");
    auto level = std::dynamic_pointer_cast<SimpleLabel>(bar.params->componentList()[1]);
    // LEVELS starts at "00000", so adding 5 gives "5" without padding; had the value for NOPE
    // landed here, the sum would be 6.
    view->incrementValue("LEVELS", "LEVELSValue", 5);
    EXPECT_EQ(level->textFieldOf("LEVELSValue")->text(), "5");
}

TEST(TopBarView, ItsButtonsSpeakOnTheDispatcher) {
    Bar bar(1280, 800, false);
    auto view = bar.make(800);
    std::vector<std::string> heard;
    // record holds a reference to the local vector, and the dispatcher is reached through
    // getInstance(), so both listeners must be removed before the test ends or a later event would
    // write to a dead vector.
    platform::events::Listener record = [&heard](platform::events::Event& e) { heard.push_back(e.type()); };
    auto dispatcher = gameBase::dispatcher::Dispatcher::getInstance();
    using gameBase::events::GameInfoBarEvent;
    dispatcher->addEventListener(GameInfoBarEvent::TOGGLE_SOUND, record);
    dispatcher->addEventListener(GameInfoBarEvent::CLOSE_BUTTON_CLICKED, record);
    auto& toggle = *view->soundToggle();
    toggle.dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    EXPECT_EQ(toggle.clip()->currentFrame(), 2);
    toggle.dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    EXPECT_EQ(toggle.clip()->currentFrame(), 1);
    // The close button reacts to MOUSE_UP, whereas the toggle reacts to CLICK.
    view->closeButton()->dispatchEvent(
        std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::MOUSE_UP));
    EXPECT_EQ(heard, (std::vector<std::string>{GameInfoBarEvent::TOGGLE_SOUND, GameInfoBarEvent::TOGGLE_SOUND,
                                               GameInfoBarEvent::CLOSE_BUTTON_CLICKED}));
    // A third click moves the clip to frame 2 again, so that setSoundButtonStateOn() has a state
    // to change back to frame 1.
    toggle.dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    view->setSoundButtonStateOn();
    EXPECT_EQ(toggle.clip()->currentFrame(), 1);
    view->cleanup();
    EXPECT_EQ(view->numChildren(), 0);
    dispatcher->removeEventListener(GameInfoBarEvent::TOGGLE_SOUND, record);
    dispatcher->removeEventListener(GameInfoBarEvent::CLOSE_BUTTON_CLICKED, record);
}

// The lab game's bar as a player off a device sees it at the top of the
// game, drawn with the shipped art: its labels filled by the reward data and
// the count-down, the sound toggle and the close button at the right end.
TEST(TopBarView, TheLabGamesBarWithItsValuesAndButtons) {
    platform::testing::ManualClock clock;
    Bar bar(800, 500, false);
    bar.addLabGameComponents();
    bar.controller->initTopBar(bar.params);
    bar.controller->setValue("TIME_ID", "");
    auto& reward = *bar.world.reward;
    reward.setZuzerodiRatio(0.005);
    // The flag is static and would carry over into other tests, so it is on only while score and
    // level are set.
    gameBase::rewardData::RewardData::isInfoBarEnabled = true;
    reward.setScore(1250);
    reward.setLevel(3);
    gameBase::rewardData::RewardData::isInfoBarEnabled = false;
    auto timer = std::dynamic_pointer_cast<TimerLabel>(bar.params->componentList()[3]);
    ASSERT_TRUE(timer);
    // One minute and five seconds; after the 1000 ms below the label must read 01:04.
    timer->init(1, 5, 10, true);
    timer->startTimer();
    clock.advance(1000);

    auto label = [&](int i, const std::string& field) {
        return std::dynamic_pointer_cast<SimpleLabel>(bar.params->componentList()[i])->textFieldOf(field)->text();
    };
    EXPECT_EQ(label(0, "SCOREValue"), "1250");
    EXPECT_EQ(label(1, "LEVELSValue"), "3");
    // 1250 * 0.005 = 6.25, shown as 6.
    EXPECT_EQ(label(2, "zuzerodiValue"), "6");
    EXPECT_EQ(label(3, "TIME_IDValue"), "01:04");
    // Every label was assembled from its three pieces, and the icon is the
    // library's coin, not the stand-in square.
    for (auto& component : bar.params->componentList()) EXPECT_GE(component->height(), 24) << component->componentname();
    std::shared_ptr<platform::display::Bitmap> icon;
    auto zuzerodi = std::dynamic_pointer_cast<SimpleLabel>(bar.params->componentList()[2]);
    for (auto& child : zuzerodi->labelContainer()->children())
        if (auto b = std::dynamic_pointer_cast<platform::display::Bitmap>(child)) icon = b;
    ASSERT_TRUE(icon && icon->bitmapData());
    const auto& coin = *icon->bitmapData();
    EXPECT_NE(coin.getPixel32(coin.width() / 2, coin.height() / 2), 0xFFFFFFFFu);

    platform::screen::Display display(testsupport::displayOptions(800, 48));
    display.stage()->color = 0x00496E;
    display.stage()->addChild(bar.controller);
    display.renderFrame(true);
    auto frame = display.captureFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(testsupport::matchesGolden(*frame, "gameBase/views/golden/top_bar_800.png"));
    display.stage()->removeChild(bar.controller);
    timer->cleanup();
}
