// The screen flow on the Dispatcher's events.
#include "GameBaseKit.hpp"

#include "base/Report.hpp"
#include "gameBase/controllers/GameAssetsController.hpp"
#include "gameBase/controllers/GameBaseController.hpp"
#include "gameBase/events/GameEndScreenEvent.hpp"
#include "gameBase/events/InstructionScreenEvent.hpp"
#include "gameBase/events/StartMenuEvent.hpp"
#include "gameBase/views/ScreenView.hpp"

using namespace gameBase::controllers;
using gameBase::dispatcher::Dispatcher;
using gameBase::events::StartMenuEvent;

namespace {
// Works for any screen controller that looks up its art through getAssetFromMainSymbol: the
// override hands out an empty clip, so no art has to be loaded, and counts how often it was asked.
template <class Base>
struct WithArt : Base {
    int made = 0;
    platform::display::DisplayObjectPtr getAssetFromMainSymbol() override {
        ++made;
        return gamebasekit::GameBaseWorld::emptyArt();
    }
};

struct ScreenFlow : gamebasekit::GameBaseWorld {
    GameBaseController flow{false};
    std::shared_ptr<WithArt<SplashScreenController>> splash = std::make_shared<WithArt<SplashScreenController>>();
    std::shared_ptr<WithArt<InstructionScreenController>> instructions =
        std::make_shared<WithArt<InstructionScreenController>>();
    std::shared_ptr<WithArt<EndScreenController>> end = std::make_shared<WithArt<EndScreenController>>();
    std::shared_ptr<WithArt<StandAloneGameController>> panel = std::make_shared<WithArt<StandAloneGameController>>();
    std::vector<std::string> log;
    // Set by a test that destroys the flow itself, so that TearDown doesn't do it a second time.
    bool destroyed = false;

    void SetUp() override {
        GameBaseWorld::SetUp();
        // The controllers are put in before initialize, which creates just those that are missing.
        // Set later, they would not be the ones the flow was wired to.
        flow.splashScreenProxy = splash;
        flow.instructionScreenProxy = instructions;
        flow.endScreenProxy = end;
        flow.standAloneGameCredentialsProxy = panel;
        // The start callback reads the score at the moment it runs, so the log shows whether the
        // reward was reset before or after the game was told to start.
        flow.initialize(core.get(), config, access.get(), nullptr, nullptr, screens,
                        [this](StartMenuEvent& e) {
                            log.push_back("start " + std::to_string(e.playOptionId()) + " score " +
                                          std::to_string(reward->getScore()));
                        },
                        [this] { log.push_back("quit"); });
        // Each test here therefore begins with the start menu on screen.
        flow.openSplashScreen();
    }
    void TearDown() override {
        // The flow ends before the base fixture does, while the dispatcher and the access point it
        // was given still exist.
        if (!destroyed) flow.destroy();
        GameBaseWorld::TearDown();
    }
    // Asks for the dispatcher at each call instead of keeping it, because destroying a flow
    // replaces the instance.
    void send(const platform::events::EventPtr& e) { Dispatcher::getInstance()->dispatchEvent(e); }
    // The last child is drawn over the others. An empty container gives null, since an index of 0
    // - 1 would be out of range.
    platform::display::DisplayObject* top() {
        return screens->numChildren() ? screens->getChildAt(screens->numChildren() - 1).get() : nullptr;
    }
};
}  // namespace

TEST_F(ScreenFlow, PlayResetsTheRewardsFirstAndDisablesTheStartMenu) {
    ASSERT_TRUE(splash->view());
    EXPECT_EQ(top(), splash->view().get());
    // A score other than 0 is needed here: the logged "score 0" then proves that the reset came
    // before the callback.
    reward->setScore(500);
    send(std::make_shared<StartMenuEvent>(StartMenuEvent::PLAY_BUTTON_CLICKED, 2));
    EXPECT_EQ(log, std::vector<std::string>{"start 2 score 0"});
    // Play leaves the menu in place but disabled, so a second press can't start another game. It
    // goes away when removeSplashScreen is called.
    EXPECT_FALSE(splash->view()->enabled());
    flow.removeSplashScreen();
    EXPECT_FALSE(splash->view());
}

TEST_F(ScreenFlow, InstructionsComeAndGoOverTheStartMenu) {
    // Kept to show later that closing the instructions brings back this very view, not a newly
    // built one.
    auto menu = splash->view();
    send(std::make_shared<StartMenuEvent>(StartMenuEvent::INSTRUCTIONS_BUTTON_CLICKED));
    ASSERT_TRUE(instructions->view());
    EXPECT_EQ(top(), instructions->view().get());
    // Two children: the menu stays in the container beneath the instructions.
    EXPECT_EQ(screens->numChildren(), 2);
    send(std::make_shared<gameBase::events::InstructionScreenEvent>(
        gameBase::events::InstructionScreenEvent::CLOSE_BUTTON_CLICKED));
    EXPECT_FALSE(instructions->view());
    EXPECT_EQ(splash->view(), menu);  // the same view, back on top
    EXPECT_EQ(top(), menu.get());
    EXPECT_TRUE(menu->enabled());
    EXPECT_EQ(splash->made, 1);  // the art is found once
}

TEST_F(ScreenFlow, ReplayKeepsTheEndScreenAndBuildsANewStartMenu) {
    flow.removeSplashScreen();
    flow.gameOverHandler();
    // The end screen may start network work when it opens, so that has to finish before the view
    // is examined.
    settle();
    auto endView = end->view();
    ASSERT_TRUE(endView);
    EXPECT_EQ(top(), endView.get());
    send(std::make_shared<gameBase::events::GameEndScreenEvent>(gameBase::events::GameEndScreenEvent::REPLAY));
    EXPECT_EQ(end->view(), endView);
    // The end screen's view is taken off the display list but kept by its controller, in contrast
    // to the start menu, which was removed earlier and is built anew.
    EXPECT_EQ(endView->parent(), nullptr);
    ASSERT_TRUE(splash->view());
    EXPECT_EQ(top(), splash->view().get());
}

TEST_F(ScreenFlow, TheLogInPanelOverTheDisabledEndScreen) {
    flow.removeSplashScreen();
    flow.gameOverHandler();
    settle();
    send(std::make_shared<gameBase::events::GameEndScreenEvent>(
        gameBase::events::GameEndScreenEvent::LOGIN_AND_SEND_ZUZERODI));
    ASSERT_TRUE(panel->view());
    EXPECT_EQ(top(), panel->view().get());
    // The end screen remains under the panel, disabled so that its buttons don't answer while the
    // panel is open.
    EXPECT_FALSE(end->view()->enabled());
    platform::events::Event click("click");
    // The handler is called directly, as the empty art has no back button to press.
    panel->backClickHandler(click);
    EXPECT_EQ(panel->view()->parent(), nullptr);
    EXPECT_TRUE(end->view()->enabled());
    // The cancelled log-in is passed on to the end screen as its message, and the screen is
    // enabled again.
    EXPECT_EQ(end->lastMessage(), "Login canceled");
}

TEST_F(ScreenFlow, DestroyForgetsTheDispatcher) {
    auto old = Dispatcher::getInstance();
    flow.destroy();
    destroyed = true;
    EXPECT_NE(Dispatcher::getInstance(), old);
    // The fresh dispatcher carries none of the flow's listeners, so an event sent afterwards can't
    // reach the destroyed flow.
    EXPECT_FALSE(Dispatcher::getInstance()->hasEventListener(StartMenuEvent::PLAY_BUTTON_CLICKED));
    // The flow lets go of its controllers, though the fixture's own pointers keep them alive until
    // the test ends.
    EXPECT_FALSE(flow.splashScreenProxy);
    EXPECT_EQ(screens->numChildren(), 0);
}

TEST_F(ScreenFlow, TheFlowMakesOnlyTheMissingControllers) {
    GameBaseController other(false);
    auto own = std::make_shared<WithArt<SplashScreenController>>();
    other.splashScreenProxy = own;
    // Both callbacks are null, which initialize has to accept. Of the four controllers one is
    // supplied, and the flow must create the other three without replacing it.
    other.initialize(core.get(), config, access.get(), nullptr, nullptr, screens, nullptr, nullptr);
    EXPECT_EQ(other.splashScreenProxy, own);
    EXPECT_TRUE(other.instructionScreenProxy && other.endScreenProxy && other.standAloneGameCredentialsProxy);
    // TearDown looks after the fixture's flow alone, so this second one has to be destroyed here.
    other.destroy();
}

TEST_F(ScreenFlow, AMissingAssetGroupIsReported) {
    std::vector<std::string> reports;
    // The listener captures a local vector by reference, so it must be removed from the report
    // channel before the test returns.
    platform::events::Listener l = [&](platform::events::Event& e) {
        auto& r = static_cast<base::ReportErrorEvent&>(e);
        reports.push_back(r.severity() + " " + r.errorMessage());
    };
    base::Report::addEventListener(base::ReportErrorEvent::TYPE_ERROR, l);
    GameAssetsController loader;
    bool called = false;
    // The callback runs even when the group can't be loaded, with null in its place, so a caller
    // has to check for that. It has already run when loadAssets returns, as the flag is read
    // without waiting.
    loader.loadAssets(
        [&](const IAssetLoaderObjectPtr& group) {
            called = true;
            EXPECT_EQ(group, nullptr);
        },
        access.get(), 4289);
    base::Report::removeEventListener(base::ReportErrorEvent::TYPE_ERROR, l);
    EXPECT_TRUE(called);
    // Exactly one report is expected: the severity, a space and the message.
    EXPECT_EQ(reports, std::vector<std::string>{"SEV_4_ERROR Game base default assets failed to load"});
}
