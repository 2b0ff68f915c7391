// The game base's whole life with a game that records its hooks, headless
// on the manual clock: init → start menu → Play → startGame → end of play →
// end screen → Replay → start menu → Play → startGame → cleanup.
#include <gtest/gtest.h>

#include "base/Report.hpp"
#include "gameBase/GameBase.hpp"
#include "gameBase/componenets/TextButton.hpp"
#include "gameBase/config/GameFrameworkConfig.hpp"
#include "gameBase/controllers/EndScreenController.hpp"
#include "gameBase/controllers/GameBaseController.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/events/GameEndScreenEvent.hpp"
#include "gameBase/events/StartMenuEvent.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "gameBase/sound/SoundManager.hpp"
#include "gameBase/views/GameEndView.hpp"
#include "gameBase/views/StartMenuView.hpp"
#include "platform/screen/InputRouter.hpp"
#include "platform/gpu/Layer.hpp"
#include "platform/gpu/Mesh.hpp"
#include "platform/gpu/Touch.hpp"
#include "platform/screen/Display.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"
#include "support/GameBaseArt.hpp"
#include "support/GameBaseWorld.hpp"
#include "support/GpuScene.hpp"

using gameBase::GameBase;
using gameBase::dispatcher::Dispatcher;

namespace {

// Writes the name of each hook into calls as the game base runs it, so a test can compare the
// whole sequence. It also opens the protected end-of-play handlers and the configuration to the
// tests.
class RecordingGame : public GameBase {
public:
    RecordingGame() : GameBase("com.pomarly.tests.gameBase::RecordingGame") { setSubApplicationVersion("1.0.0"); }
    std::vector<std::string> calls;
    // Read inside userInit(), so a test must set it before the game is initialised.
    bool enableTopBar = false;
    // Leaving through this handler makes the game base call onGameEnd() with true.
    void end() { gameOverFromInfoBarHandler(); }
    void win() { gameWonHandler(); }
    using GameBase::gameFrameworkConfig;

protected:
    void userInit() override {
        calls.push_back("userInit");
        if (enableTopBar) setIsInfoBarEnabled(true);
        // No server supplies a ratio in stand-alone mode, so the hook sets one. With the 2400
        // points of startGame() the end screen has 2400 * 0.005 = 12 to show.
        rewardData()->setZuzerodiRatio(0.005);
    }
    void startGame() override {
        calls.push_back("startGame");
        // Adds to the score instead of setting it. A second round would end at 4800 if the game
        // base did not reset the score at Play.
        rewardData()->addToScore(2400);
    }
    void startGameByOption(int option) override { calls.push_back("startGameByOption " + std::to_string(option)); }
    void onGameEnd(bool fromInfoBar) override {
        calls.push_back(std::string("onGameEnd ") + (fromInfoBar ? "true" : "false"));
        // The base version must still run, because the override is only there to record; replacing
        // it would cut out the game base's own handling of the end.
        GameBase::onGameEnd(fromInfoBar);
    }
    void cleanupGame() override { calls.push_back("cleanupGame"); }
};

// Sets up the headless world, both asset groups and the game, and undoes the process-wide parts
// when it goes. Members are built in declaration order and destroyed in reverse, so the clock and
// the world exist before the game and outlast it. A test may change the groups or the game's
// switches between construction and start().
struct Life {
    Life() : display(testsupport::displayOptions(1280, 800)) {
        // Stand-alone mode is set both in the process-wide configuration and on the device, before
        // the game is constructed.
        gameBase::config::GameFrameworkConfig::setStandAloneMode(true);
        world.device->standalone = true;
        loader = std::make_shared<testsupport::FakeAssetLoaderService>();
        world.core->services["AssetLoaderService"] = loader;
        loader->setBaseProperties(world.core.get(), "AssetLoaderService", 9);
        loader->coreInit();
        // Two groups play different parts: this one holds the game base's own art and is reached
        // through the loader, while gameGroup holds the game's art and is handed to the game
        // directly in start().
        gameBaseGroup = std::make_shared<testsupport::FakeAssetGroup>(world.core.get(), GameBase::GAME_BASE_VIEW);
        gameBaseGroup->libraries["gameAsset"] = art.gameAsset;
        loader->nextGroup = gameBaseGroup;
        gameGroup = std::make_shared<testsupport::FakeAssetGroup>(world.core.get(), 1025);
        gameGroup->libraries["assets"] = art.assets;
        game = std::make_shared<RecordingGame>();
        // Kept as a member, so that the destructor can remove the very listener that was added.
        listener = [this](platform::events::Event& e) { heard.push_back(e.type()); };
        game->addEventListener(GameBase::GAME_BASE_ASSETS_LOADED_AND_GAME_INITED, listener);
        reports = [this](platform::events::Event& e) {
            // Only error reports carry a message, so an event of another class is passed over.
            if (auto* r = dynamic_cast<base::ReportErrorEvent*>(&e)) reported.push_back(r->errorMessage());
        };
        base::Report::addEventListener(base::ReportErrorEvent::TYPE_ERROR, reports);
    }
    // Report is shared by the process and its listener refers to this object, so it must be
    // removed before the members go. The game then leaves the stage while the display still
    // exists, and the stand-alone flag is cleared for the next test.
    ~Life() {
        base::Report::removeEventListener(base::ReportErrorEvent::TYPE_ERROR, reports);
        game->removeEventListener(GameBase::GAME_BASE_ASSETS_LOADED_AND_GAME_INITED, listener);
        display.stage()->removeChildren();
        gameBase::config::GameFrameworkConfig::setStandAloneMode(false);
    }
    // Brings the game to its start menu. The identity and the game's assets have to be in place
    // before coreInit() and init(). The single frame at the end lets the game base's own asset
    // group answer, and only then do userInit() and the first screen come.
    void start() {
        display.stage()->addChild(game);
        game->setBaseProperties(world.core.get(), "vozizid-oru", 1025);
        game->setSubApplicationAssets(gameGroup);
        game->coreInit();
        game->init();
        clock.runFrames(1);
    }
    // A press and release at a point of the screen, through input routing.
    void tap(double x, double y) {
        // The pointer moves to the spot before it is pressed, as a real one would.
        display.input().pointerMove(x, y);
        display.input().pointerDown(x, y);
        display.input().pointerUp(x, y);
    }
    void tapCentre(const platform::display::DisplayObject& o) {
        // The bounds are used as stage positions, since the tap goes in through the display. A
        // button at x 100 with width 50 is pressed at x 125.
        auto b = o.getBounds(nullptr);
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    // The last child is drawn on top, so it is the screen the player sees. The result is null when
    // there is no controller, when no screen is open, or when the topmost child is not a
    // ScreenView.
    std::shared_ptr<gameBase::views::ScreenView> topScreen() const {
        auto* container = game->gameBaseController() ? uiContainer() : nullptr;
        if (!container || container->numChildren() == 0) return nullptr;
        return std::dynamic_pointer_cast<gameBase::views::ScreenView>(container->getChildAt(container->numChildren() - 1));
    }
    // Finds the container by its content: the first Sprite directly under the game whose first
    // child is a ScreenView. Once the last screen is removed nothing matches, which is why
    // topScreen() gives null during play.
    platform::display::DisplayObjectContainer* uiContainer() const {
        for (auto& c : game->children())
            if (auto* s = dynamic_cast<platform::display::Sprite*>(c.get()))
                if (s->numChildren() > 0 && std::dynamic_pointer_cast<gameBase::views::ScreenView>(s->getChildAt(0)))
                    return s;
        return nullptr;
    }

    platform::testing::ManualClock clock;
    testsupport::GameBaseWorld world;
    testsupport::GameBaseArt art;
    platform::screen::Display display;
    std::shared_ptr<testsupport::FakeAssetLoaderService> loader;
    std::shared_ptr<testsupport::FakeAssetGroup> gameBaseGroup, gameGroup;
    std::shared_ptr<RecordingGame> game;
    std::vector<std::string> heard, reported;
    platform::events::Listener listener, reports;
};

}  // namespace

TEST(GameBase, AWholeLifeWithAGame) {
    Life life;
    auto* bus = dynamic_cast<services::eventDispatcherService::EventDispatcherService*>(
        base::findEventBus(life.world.core.get()));
    ASSERT_NE(bus, nullptr);
    // Taken before the game is attached to the core, so the comparison at the end shows whether
    // cleanup removed every record that the game added to the bus.
    size_t busRecordsBefore = bus->listenerRecordCount();

    life.display.stage()->addChild(life.game);
    life.game->setBaseProperties(life.world.core.get(), "vozizid-oru", 1025);
    life.game->setSubApplicationAssets(life.gameGroup);
    life.game->coreInit();
    life.game->init();
    EXPECT_EQ(life.game->rewardData(), nullptr);  // the game base's own group answers later
    EXPECT_EQ(life.game->soundManager(), nullptr);
    EXPECT_EQ(life.game->gameFrameworkConfig(), nullptr);
    ASSERT_EQ(life.loader->requests.size(), 1u);
    EXPECT_EQ(life.loader->requests[0].viewId, 4289u);
    EXPECT_EQ(life.loader->requests[0].name, "game-base");
    EXPECT_EQ(life.game->mask(), nullptr);  // stand-alone: direct window mode, no mask
    // The own asset group answers in this frame. Everything checked below, from userInit to the
    // open start menu, follows from it.
    life.clock.runFrames(1);

    EXPECT_EQ(life.game->calls, std::vector<std::string>{"userInit"});
    EXPECT_EQ(life.heard, std::vector<std::string>{"GAME_BASE_ASSETS_LOADED_AND_GAME_INITED"});
    auto start = std::dynamic_pointer_cast<gameBase::views::StartMenuView>(life.topScreen());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->closeButton(), nullptr);  // a device in stand-alone mode
    // What the screens say on the game base's Dispatcher, in order.
    std::vector<std::string> dispatched;
    platform::events::Listener onFlow = [&dispatched](platform::events::Event& e) { dispatched.push_back(e.type()); };
    const char* flowEvents[] = {gameBase::events::StartMenuEvent::PLAY_BUTTON_CLICKED,
                                gameBase::events::GameEndScreenEvent::REPLAY,
                                gameBase::events::GameEndScreenEvent::LOGIN_AND_SEND_ZUZERODI};
    // Attached once the start menu is open and before the first press, so the recorded list begins
    // with the first Play.
    for (const char* type : flowEvents) Dispatcher::getInstance()->addEventListener(type, onFlow);

    // Play: no server call in stand-alone mode; the game starts inside the press.
    life.tapCentre(*start->uiButtons()[0]);
    EXPECT_EQ(life.game->calls, (std::vector<std::string>{"userInit", "startGame"}));
    EXPECT_EQ(life.topScreen(), nullptr);
    // Still the value from userInit(), as no server reply replaced it.
    EXPECT_DOUBLE_EQ(life.game->rewardData()->getZuzerodiRatio(), 0.005);

    // The end of play opens the end screen once.
    life.game->end();
    life.game->end();
    EXPECT_EQ(life.game->calls, (std::vector<std::string>{"userInit", "startGame", "onGameEnd true"}));
    EXPECT_EQ(life.game->rewardData()->resultFlag(), 0);
    auto end = std::dynamic_pointer_cast<gameBase::views::GameEndView>(life.topScreen());
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->scoreTextField()->text(), "2400");
    EXPECT_EQ(end->cashTextField()->text(), "12");

    // Replay returns to the start menu; Play starts the game again.
    life.tapCentre(*end->uiButtons()[0]);
    // Asked for again, because the pointer from before belongs to the start menu that Play closed.
    start = std::dynamic_pointer_cast<gameBase::views::StartMenuView>(life.topScreen());
    ASSERT_NE(start, nullptr);
    life.tapCentre(*start->uiButtons()[0]);
    EXPECT_EQ(life.game->calls,
              (std::vector<std::string>{"userInit", "startGame", "onGameEnd true", "startGame"}));
    EXPECT_EQ(life.game->rewardData()->getScore(), 2400);  // reset at Play, then the game's points

    // The third watched type, the log-in request, does not occur in this round trip.
    EXPECT_EQ(dispatched, (std::vector<std::string>{"GameBaseEvent.PLAY_BUTTON_CLICKED", "GameBaseEvent.REPLAY",
                                                    "GameBaseEvent.PLAY_BUTTON_CLICKED"}));

    // Cleanup: the game's hook first, then nothing is left listening.
    auto dispatcher = Dispatcher::getInstance();
    // The test's own listeners are removed first, otherwise hasEventListener() would find them and
    // report a leftover that is not the game's.
    for (const char* type : flowEvents) dispatcher->removeEventListener(type, onFlow);
    life.game->cleanup();
    EXPECT_EQ(life.game->calls.back(), "cleanupGame");
    EXPECT_EQ(life.gameGroup->destroyCalls, 1);
    EXPECT_EQ(life.gameBaseGroup->destroyCalls, 0);  // the game base's own group is never destroyed
    EXPECT_EQ(life.game->numChildren(), 0);
    EXPECT_FALSE(gameBase::ServiceAggregation::hasInstance());
    for (const char* type : {"GameBaseEvent.PLAY_BUTTON_CLICKED", "GameBaseEvent.REPLAY",
                             "GameBaseEvent.INSTRUCTIONS_BUTTON_CLICKED", "COMPLETE",
                             "GameBaseEvent.GameInfoBarEvent.CLOSE_BUTTON_CLICKED", "GameBaseEvent.TOGGLE_SOUND"})
        EXPECT_FALSE(dispatcher->hasEventListener(type)) << type;
    EXPECT_NE(Dispatcher::getInstance(), dispatcher);  // the next game gets a fresh one
    EXPECT_EQ(bus->listenerRecordCount(), busRecordsBefore);
}

TEST(GameBase, TheStartMenuTakesThePressesMeantForTheGameBehindIt) {
    Life life;
    testsupport::GpuScene scene(life.display);
    // The quad covers the whole 1280 by 800 display, so a tap that gets past the screens is bound
    // to hit it. That makes a count of 0 proof that the start menu took the press.
    auto quad = std::make_shared<platform::gpu::Quad>(1280, 800, 0x224466);
    int touches = 0;
    platform::events::Listener onTouch = [&touches](platform::events::Event&) { ++touches; };
    quad->addEventListener(platform::gpu::TouchEvent::TOUCH, onTouch);
    scene.root().addChild(quad);
    life.start();
    ASSERT_NE(life.topScreen(), nullptr);
    life.tap(300, 300);  // on the start menu, away from its buttons
    EXPECT_EQ(touches, 0);
    auto start = life.topScreen();
    life.tapCentre(*start->uiButtons()[0]);
    EXPECT_EQ(life.topScreen(), nullptr);
    life.tap(300, 300);  // now the game's scene hears it
    // One tap can give several touch events, such as a press and a release, so the exact number is
    // left open.
    EXPECT_GT(touches, 0);
    // The listener counts into a local variable and is therefore removed before the test ends.
    quad->removeEventListener(platform::gpu::TouchEvent::TOUCH, onTouch);
    life.game->cleanup();
}

TEST(GameBase, AFailedOwnAssetGroupStillStartsTheGame) {
    Life life;
    // Set before start(), since the group answers in the frame that start() runs.
    life.gameBaseGroup->failToLoad = true;
    life.start();
    EXPECT_EQ(life.game->calls, std::vector<std::string>{"userInit"});
    EXPECT_EQ(life.heard, std::vector<std::string>{"GAME_BASE_ASSETS_LOADED_AND_GAME_INITED"});
    // The message is searched for rather than compared with the whole list, so further reports do
    // not matter here.
    EXPECT_NE(std::find(life.reported.begin(), life.reported.end(), "Game base default assets failed to load"),
              life.reported.end());
    EXPECT_NE(life.topScreen(), nullptr);  // the start menu comes from the game's own group
    life.game->cleanup();
}

TEST(GameBase, TheInfoBarSwitchReachesEveryRewardData) {
    Life life;
    // Has to come before start(), where userInit() reads it and turns the bar on.
    life.game->enableTopBar = true;
    gameBase::rewardData::RewardData other;
    life.start();
    EXPECT_TRUE(gameBase::rewardData::RewardData::isInfoBarEnabled);
    EXPECT_NE(life.game->getTopBarController(), nullptr);  // made in the screen flow's step
    life.game->cleanup();
    // The switch is a static member of RewardData and would outlive this game, so it is turned off
    // again for later tests.
    life.game->setIsInfoBarEnabled(false);
}
