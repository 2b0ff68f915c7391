// The lab game inside the whole app: the shell loads it, the game base runs
// its start menu, play and end screen around it, and a player taps the
// atoms through the display's input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gameBase/config/GameFrameworkConfig.hpp"
#include "gameBase/controllers/GameBaseController.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/events/GameBaseEvent.hpp"
#include "gameBase/events/RewardDataEvent.hpp"
#include "gameBase/events/StartMenuEvent.hpp"
#include "gameBase/events/TimerHandlerEvent.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "gameBase/rewardData/TimerHandler.hpp"
#include "gameBase/views/GameEndView.hpp"
#include "gameBase/views/StartMenuView.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "gameBase/componenets/TextButton.hpp"
#include "platform/display/TextField.hpp"
#include "platform/gpu/Button.hpp"
#include "platform/gpu/TextField.hpp"
#include "platform/screen/InputRouter.hpp"
#include "subApplications/vozizidOru/gameObjects/BoardView.hpp"
#include "subApplications/vozizidOru/gameObjects/NodeView.hpp"
#include "subApplications/vozizidOru/ServiceUtilityAccessor.hpp"
#include "subApplications/vozizidOru/Startup.hpp"
#include "subApplications/vozizidOru/VozizidOru.hpp"
#include "subApplications/vozizidOru/VozizidOruGame.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/Factory.hpp"
#include "subApplications/vozizidOru/controllers/NodeController.hpp"
#include "subApplications/vozizidOru/enum/Config.hpp"
#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/enum/StatusObject.hpp"
#include "subApplications/vozizidOru/gameObjects/Board.hpp"
#include "subApplications/vozizidOru/gameObjects/NodeAnimation.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/Explosion.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/LevelBoard.hpp"
#include "subApplications/vozizidOru/gameObjects/ui/UI.hpp"
#include "subApplications/vozizidOru/gameObjects/ui/UIDisplay.hpp"
#include "subApplications/vozizidOru/gameObjects/view/Pool.hpp"
#include "subApplications/vozizidOru/resource/Assets.hpp"
#include "support/Golden.hpp"
#include "support/LabApp.hpp"
#include "support/LabScene.hpp"

using namespace subApplications::vozizidOru;
using namespace platform;
using gameBase::rewardData::RewardData;

namespace {

draw::Point centreOf(const display::DisplayObject& o) {
    auto b = o.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

void tap(testsupport::LabApp& app, const display::DisplayObject& o) {
    auto p = centreOf(o);
    app.display->input().pointerDown(p.x, p.y);
    app.display->input().pointerUp(p.x, p.y);
}

// A tap on the middle of a cell (where its atom view stands).
void tap(testsupport::LabApp& app, VozizidOruGame& scene, const gameObjects::Node* cell) {
    auto& view = *scene.boardView()->nodeViews()[size_t(cell->index())];
    auto p = view.parent()->localToGlobal({view.x(), view.y()});
    app.display->input().pointerDown(p.x, p.y);
    app.display->input().pointerUp(p.x, p.y);
}

// Every addition to the score with what the scoring rules allow it to be:
// a chain's points for the move's next combo, a blast's points for the
// atoms it took, the cash bonus, or the level bonus for the seconds left. Anything else is noted as unexplained.
struct ScoreLedger {
    explicit ScoreLedger(RewardData& reward) : reward_(reward) {
        listener_ = [this](events::Event& e) {
            auto& u = static_cast<gameBase::events::RewardDataEvent&>(e);
            if (u.variableId() == RewardData::SCORE) add(int(u.value()));
        };
        reward_.addEventListener(gameBase::events::RewardDataEvent::UPDATE_VALUE, listener_);
    }
    ~ScoreLedger() { reward_.removeEventListener(gameBase::events::RewardDataEvent::UPDATE_VALUE, listener_); }

    void newMove() { combo_ = 0; }
    void add(int total) {
        const int v = total - last_;
        last_ = total;
        if (v == 0) return;
        const int L = reward_.getLevel();
        const double base = 5 + 5 * L;
        const double factor = 0.8 + (combo_ + 1) / 5.0;
        if (v == int(base * factor) || v == int(3 * (base * factor))) {
            ++combo_;
            chains += v;
        } else if (v == L * int(reward_.getTimerHandler()->getTime())) {
            levelBonus += v;
            levelBonusSeconds = int(reward_.getTimerHandler()->getTime());
        } else if (v == 1000) {
            cash += v;
        } else if (v % (5 * L) == 0 || v % (5 + 3 * L) == 0) {
            blasts += v;
        } else {
            unexplained.push_back(v);
        }
        sum += v;
    }

    int sum = 0, chains = 0, blasts = 0, cash = 0, levelBonus = 0;
    int levelBonusSeconds = -1;  // the seconds left that the level bonus paid for
    std::vector<int> unexplained;

private:
    RewardData& reward_;
    events::Listener listener_;
    int last_ = 0, combo_ = 0;
};

gameObjects::gameView::LevelBoard* shownLevelBoard(VozizidOruGame& scene) {
    auto* lb = scene.levelBoard();
    return lb && lb->parent() ? lb : nullptr;
}

std::string gpuText(display::DisplayObjectContainer& c, const char* name) {
    for (auto& ch : c.children()) {
        if (ch->name() == name)
            if (auto* t = dynamic_cast<gpu::TextField*>(ch.get())) return t->text();
        if (auto* cc = dynamic_cast<display::DisplayObjectContainer*>(ch.get())) {
            auto s = gpuText(*cc, name);
            if (!s.empty()) return s;
        }
    }
    return {};
}

}  // namespace

// One game from the start menu to the end screen: level 1 played to its
// target by taps, the level board and "NEXT LEVEL", level 2 left alone
// until its count-down runs out, the explosion and the game base's end
// screen with the score and the ZuzeRodi that the scoring rules give.
TEST(VozizidOruGame, PlaysFromTheStartMenuThroughTwoLevelsToTheEndScreen) {
    testsupport::LabApp app(1280, 800);
    ASSERT_TRUE(app.start());
    auto* game = app.game();
    auto* scene = app.scene();
    auto& reward = *game->rewardData();
    auto& flow = *game->gameBaseController();
    ASSERT_TRUE(flow.splashScreenProxy && flow.splashScreenProxy->view());
    auto menu = std::dynamic_pointer_cast<gameBase::views::StartMenuView>(flow.splashScreenProxy->view());
    ASSERT_TRUE(menu && menu->stage()) << "the start menu is up";
    ASSERT_FALSE(menu->uiButtons().empty());
    ASSERT_NE(scene->hud(), nullptr) << "the stand-alone app runs on a device: the game's own HUD";
    EXPECT_FALSE(scene->waitingForMove()) << "nothing runs under the start menu";

    // A tap on the atoms under the start menu reaches nothing.
    auto* board = scene->board();
    tap(app, *scene, board->getNodeAt(3, 3));
    EXPECT_EQ(board->nodeController()->outstandingAnimations(), 0);

    tap(app, *menu->uiButtons()[0]);  // Play
    app.frames(1);
    EXPECT_EQ(menu->stage(), nullptr) << "Play takes the start menu away";
    EXPECT_TRUE(scene->waitingForMove());
    EXPECT_EQ(reward.getLevel(), 1);
    EXPECT_EQ(reward.getScore(), 0);
    auto* hud = scene->hud();
    EXPECT_EQ(hud->levelsDisplay()->textField()->text(), "Level 1");

    // Level 1: a move whenever the board waits, each after a second's look.
    ScoreLedger ledger(reward);
    int moves = 0, waited = 0;
    for (int f = 0; f < 24 * 90 && !shownLevelBoard(*scene); ++f) {
        if (scene->waitingForMove() && ++waited > 24) {
            auto move = testsupport::findLineMove(*board);
            ASSERT_TRUE(move) << "the seeded board always has a move in level 1";
            ledger.newMove();
            tap(app, *scene, move->first);
            tap(app, *scene, move->second);
            ASSERT_FALSE(board->enabled()) << "the taps reached the board";
            ++moves;
            waited = 0;
        }
        app.frames(1);
    }
    auto* levelBoard = shownLevelBoard(*scene);
    ASSERT_NE(levelBoard, nullptr) << "level 1 ends before its count-down, after " << moves << " moves";
    const int secondsLeft = int(reward.getTimerHandler()->getTime());
    EXPECT_GT(secondsLeft, 0);
    EXPECT_EQ(ledger.levelBonusSeconds, secondsLeft) << "the count-down stopped at the level's end";
    EXPECT_TRUE(ledger.unexplained.empty()) << "the first unexplained addition: " << ledger.unexplained.front();
    EXPECT_GT(ledger.chains, 0);
    EXPECT_GE(ledger.chains + ledger.blasts, 300) << "the level's target";
    EXPECT_EQ(ledger.levelBonus, 2 * secondsLeft) << "level 2's number times the seconds left";
    EXPECT_EQ(ledger.sum, reward.getScore());
    EXPECT_EQ(gpuText(*levelBoard->board(), "level_txt"), "Level 1 Complete");
    EXPECT_EQ(gpuText(*levelBoard->board(), "bonus_txt"), std::to_string(2 * secondsLeft));
    EXPECT_EQ(reward.getLevel(), 2);
    EXPECT_EQ(hud->levelsDisplay()->textField()->text(), "Level 2");
    EXPECT_EQ(hud->scoreDisplay()->textField()->text(), "Score " + std::to_string(reward.getScore()));

    // "NEXT LEVEL", tapped: level 2's count-down starts from 80.
    ASSERT_TRUE(levelBoard->button()) << "the game base's factory made the board's button";
    app.frames(24);  // the board has settled
    tap(app, *levelBoard->button());
    EXPECT_EQ(shownLevelBoard(*scene), nullptr);
    EXPECT_TRUE(scene->waitingForMove());
    app.frames(24);
    EXPECT_EQ(hud->timerDisplay()->textField()->text(), "79");

    // Nobody plays level 2: one tick after 0 the lab explodes, and 160/24 s
    // later the game base's end screen opens.
    const int scoreAtLevel2 = reward.getScore();
    app.frames(24 * 79);
    EXPECT_EQ(hud->timerDisplay()->textField()->text(), "0");
    EXPECT_EQ(scene->explosion(), nullptr);
    app.frames(24);
    ASSERT_NE(scene->explosion(), nullptr);
    EXPECT_TRUE(scene->explosion()->isPlaying());
    auto& ends = *flow.endScreenProxy;
    EXPECT_FALSE(ends.view() && ends.view()->stage());
    app.frames(160);
    ASSERT_TRUE(ends.view() && ends.view()->stage()) << "the end screen is up";
    EXPECT_EQ(reward.resultFlag(), RewardData::GAME_RESULT_USER_QUIT);
    EXPECT_EQ(reward.getScore(), scoreAtLevel2) << "an unplayed level scores nothing";
    const int zuzeRodi = int(std::floor(reward.getScore() * 0.005));
    EXPECT_EQ(reward.getZuzerodi(), zuzeRodi);
    app.frames(24 * 5);  // the end screen's count-up
    auto end = std::dynamic_pointer_cast<gameBase::views::GameEndView>(ends.view());
    ASSERT_TRUE(end);
    EXPECT_EQ(end->scoreTextField()->text(), std::to_string(reward.getScore()));
    EXPECT_EQ(end->cashTextField()->text(), std::to_string(zuzeRodi));
    // The scene stopped under the end screen: no tick, no turn, no second end.
    EXPECT_FALSE(scene->waitingForMove());
    EXPECT_EQ(scene->explosion()->parent(), nullptr);
    app.frames(24 * 10);
    EXPECT_EQ(reward.getScore(), scoreAtLevel2);
}

namespace {

// Plays moves by taps, each after the player has looked at the board for
// `think` frames, until the level-complete board shows.
void playToLevelBoard(testsupport::LabApp& app, int think, int limit = 24 * 120) {
    auto& scene = *app.scene();
    for (int f = 0, waited = 0; f < limit && !shownLevelBoard(scene); ++f) {
        if (scene.waitingForMove() && ++waited > think) {
            auto move = testsupport::findLineMove(*scene.board());
            if (!move) return;
            tap(app, scene, move->first);
            tap(app, scene, move->second);
            waited = 0;
        }
        app.frames(1);
    }
}

void capture(testsupport::LabApp& app, const std::string& name) {
    auto frame = app.display->captureFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(testsupport::matchesGolden(*frame, "subApplications/vozizidOru/root/golden/" + name));
}

// The game as the player sees it: level 1 as it starts, a cascade under
// way, and the level-complete board with its "NEXT LEVEL".
void goldenRun(int w, int h, const std::string& size) {
    testsupport::LabApp app(w, h, screen::Backend::Software, 7, /*drawEveryFrame=*/false);
    ASSERT_TRUE(app.start());
    tap(app, *app.game()->gameBaseController()->splashScreenProxy->view()->uiButtons()[0]);
    app.frames(2);
    capture(app, "level-start-" + size + ".png");
    auto& scene = *app.scene();
    auto move = testsupport::findLineMove(*scene.board());
    ASSERT_TRUE(move);
    tap(app, scene, move->first);
    tap(app, scene, move->second);
    app.frames(10);
    capture(app, "cascade-" + size + ".png");
    playToLevelBoard(app, 0);
    ASSERT_TRUE(shownLevelBoard(scene));
    app.frames(12);
    capture(app, "level-complete-" + size + ".png");
}

}  // namespace

TEST(SceneGolden, At1280x800) { goldenRun(1280, 800, "1280x800"); }
TEST(SceneGolden, At1024x768) { goldenRun(1024, 768, "1024x768"); }

// What userInit sets up, and the GPU start-up that follows it.
TEST(VozizidOru, UserInitConfiguresTheGameBaseAndStartsTheSceneOnItsLayer) {
    testsupport::LabApp app(1024, 768);
    ASSERT_TRUE(app.start());
    auto* game = app.game();
    auto& reward = *game->rewardData();
    EXPECT_EQ(game->subApplicationVersion(), "1.0.0");
    EXPECT_EQ(ServiceUtilityAccessor::GAME, game);
    EXPECT_EQ(ServiceUtilityAccessor::ASSET_LOADER_OBJECT, game->assetObject().get());
    EXPECT_EQ(ServiceUtilityAccessor::SOUND_MANAGER, game->soundManager().get());
    ASSERT_NE(ServiceUtilityAccessor::STATUS_OBJECT, nullptr);
    EXPECT_EQ(ServiceUtilityAccessor::TIMER_DISPLAY, reward.getTimerHandler().get());
    EXPECT_NE(ServiceUtilityAccessor::DEVICE_DATA_SERVICE, nullptr);
    EXPECT_NE(ServiceUtilityAccessor::ASSET_LOADER_SERVICE, nullptr);
    EXPECT_EQ(reward.gameType(), RewardData::GAME_TYPE_ENDLESS);
    EXPECT_EQ(reward.resultFlag(), RewardData::GAME_RESULT_LOST_NO_LEVELS);
    EXPECT_DOUBLE_EQ(reward.getZuzerodiRatio(), 0.005);
    EXPECT_TRUE(game->gameFrameworkConfig()->usingBackgroundMinScalingForAlignment);
    EXPECT_TRUE(enum_::Config::isDevice);
    EXPECT_FALSE(enum_::Config::hasTopToolBar);
    EXPECT_EQ(enum_::Config::toolBarHeight, 0);
    EXPECT_FALSE(game->getTopBarController()) << "no classic top bar on a device";
    EXPECT_FALSE(game->customCursor()) << "and no custom cursor";

    // The layer: the screen's size, the game's colour, the scene at its root.
    auto* startup = game->startup();
    ASSERT_NE(startup, nullptr);
    ASSERT_NE(startup->layer(), nullptr);
    EXPECT_EQ(startup->layer()->stage()->stageWidth(), 1024);
    EXPECT_EQ(startup->layer()->stage()->stageHeight(), 768);
    EXPECT_EQ(startup->layer()->stage()->color, Startup::GPU_BG_COLOR);
    auto* scene = startup->scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(startup->layer()->root().get(), scene);
    EXPECT_EQ(scene->x(), 0);
    EXPECT_EQ(enum_::Constants::screen_width, 1024);
    EXPECT_EQ(enum_::Constants::screen_height, 768);
    EXPECT_TRUE(resource::Assets::getInstance()->getTexture("flaskMask")) << "the media store is filled";
    EXPECT_DOUBLE_EQ(scene->scaleX(), 1.28);
    EXPECT_EQ(scene->y(), 22);
}

// startGame, the end of play and cleanupGame as the game base calls them,
// and everything let go: listeners, pools, the media store, the layer.
TEST(VozizidOru, CleanupGameReleasesTheSceneItsLayerListenersPoolsAndTextures) {
    testsupport::LabApp app(1280, 800);
    ASSERT_TRUE(app.start());
    auto* game = app.game();
    auto dispatcher = gameBase::dispatcher::Dispatcher::getInstance();
    using gameBase::events::GameBaseEvent;
    using gameBase::events::TimerHandlerEvent;
    EXPECT_EQ(dispatcher->listenerCount(GameBaseEvent::GAME_LOST), 1u);
    EXPECT_EQ(dispatcher->listenerCount(TimerHandlerEvent::TIME_WARNING), 1u);

    // "GAME_LOST" before Play ends nothing; after Play it ends the game as
    // a quit, once.
    dispatcher->dispatchEvent(std::make_shared<events::Event>(GameBaseEvent::GAME_LOST));
    auto& ends = *game->gameBaseController()->endScreenProxy;
    EXPECT_FALSE(ends.view() && ends.view()->stage());
    tap(app, *game->gameBaseController()->splashScreenProxy->view()->uiButtons()[0]);
    app.frames(1);
    auto* scene = app.scene();
    EXPECT_TRUE(scene->waitingForMove());
    EXPECT_EQ(dispatcher->listenerCount(TimerHandlerEvent::TIME_END), 1u);
    for (int i = 0; i < 3; ++i) {  // a few moves fill the pools
        ASSERT_TRUE(app.clock.runUntil([&] { return true; }));
        auto move = testsupport::findLineMove(*scene->board());
        ASSERT_TRUE(move);
        tap(app, *scene, move->first);
        tap(app, *scene, move->second);
        for (int f = 0; f < 24 * 10 && !scene->waitingForMove(); ++f) app.frames(1);
    }
    EXPECT_GT(characterBaseObjects::Factory::poolSize() + gameObjects::NodeAnimation::poolSize() +
                  gameObjects::view::Pool::size(),
              0u);
    dispatcher->dispatchEvent(std::make_shared<events::Event>(GameBaseEvent::GAME_LOST));
    EXPECT_TRUE(ends.view() && ends.view()->stage());
    EXPECT_EQ(game->rewardData()->resultFlag(), RewardData::GAME_RESULT_USER_QUIT);
    EXPECT_FALSE(scene->waitingForMove());
    EXPECT_FALSE(scene->board()->enabled());

    // The world client's unloading: cleanup runs cleanupGame first.
    const size_t layersBefore = app.display->layers().size();
    game->cleanup();
    EXPECT_EQ(game->startup(), nullptr);
    EXPECT_EQ(app.display->layers().size(), layersBefore - 1) << "the layer left the display";
    EXPECT_EQ(dispatcher->listenerCount(GameBaseEvent::GAME_LOST), 0u);
    EXPECT_EQ(dispatcher->listenerCount(TimerHandlerEvent::TIME_WARNING), 0u);
    EXPECT_EQ(dispatcher->listenerCount(TimerHandlerEvent::TIME_END), 0u);
    EXPECT_EQ(characterBaseObjects::Factory::poolSize(), 0u);
    EXPECT_EQ(gameObjects::NodeAnimation::poolSize(), 0u);
    EXPECT_EQ(gameObjects::view::Pool::size(), 0u);
    EXPECT_EQ(resource::Assets::getInstance() ? resource::Assets::getInstance()->getTexture("flaskMask") : nullptr,
              nullptr);
    // The scene is gone with its layer: later frames, timers and delayed
    // calls reach nothing of it.
    app.frames(24 * 5);
    game->cleanup();  // a second clean-up changes nothing
}

// The scene comes up on the layer's own time: Play, the end of play and the
// tear-down before it exists reach nothing and fail nothing.
TEST(Startup, BeforeTheRootExistsEveryStepDoesNothingToTheScene) {
    testsupport::LabScene s(1280, 800, screen::Backend::Null, 7, true, /*build=*/false);
    ASSERT_NE(s.startup->layer(), nullptr);
    EXPECT_EQ(s.startup->scene(), nullptr);
    s.startup->replay();
    s.startup->setEnabled(true);
    s.startup->exitGameViaTopBar();
    s.startup->destroyGame();
    EXPECT_EQ(s.startup->layer(), nullptr);
    s.clock.runPosted();  // the disposed layer makes no root
    EXPECT_EQ(s.startup->scene(), nullptr);
    s.frames(24);
}

// A second app in the same process after the first was torn down: what the
// first registered on the game base's process-wide dispatcher left with it,
// so the second one's Play reaches only the second game.
TEST(VozizidOru, ASecondAppInTheSameProcessPlaysAfterTheFirstWasTornDown) {
    {
        testsupport::LabApp first(1280, 800);
        ASSERT_TRUE(first.start());
        tap(first, *first.game()->gameBaseController()->splashScreenProxy->view()->uiButtons()[0]);
        first.frames(1);
        ASSERT_TRUE(first.scene()->waitingForMove());
    }
    auto dispatcher = gameBase::dispatcher::Dispatcher::getInstance();
    using gameBase::events::GameBaseEvent;
    using gameBase::events::StartMenuEvent;
    EXPECT_EQ(dispatcher->listenerCount(StartMenuEvent::PLAY_BUTTON_CLICKED), 0u);
    EXPECT_EQ(dispatcher->listenerCount(GameBaseEvent::GAME_LOST), 0u);
    EXPECT_EQ(dispatcher->listenerCount(gameBase::events::TimerHandlerEvent::TIME_WARNING), 0u);
    EXPECT_EQ(ServiceUtilityAccessor::GAME, nullptr);
    EXPECT_EQ(ServiceUtilityAccessor::STATUS_OBJECT, nullptr);

    serviceBase::ServiceBase::resetConstructedForTests();  // each app makes its own services
    testsupport::LabApp second(1280, 800);
    ASSERT_TRUE(second.start());
    EXPECT_EQ(gameBase::dispatcher::Dispatcher::getInstance()->listenerCount(StartMenuEvent::PLAY_BUTTON_CLICKED),
              1u);
    tap(second, *second.game()->gameBaseController()->splashScreenProxy->view()->uiButtons()[0]);
    second.frames(1);
    EXPECT_TRUE(second.scene()->waitingForMove());
}
