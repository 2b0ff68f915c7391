#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/gpu/Mesh.hpp"
#include "subApplications/vozizidOru/GameLayout.hpp"

namespace gameBase::interfaces {
class ITimerHandler;
}
namespace gameBase::rewardData {
class RewardData;
}
namespace platform::gpu {
class Button;
}

namespace subApplications::vozizidOru {
namespace enum_ {
class Levels;
class StatusObject;
}  // namespace enum_
namespace controllers {
class HintNoMovesController;
}
namespace gameObjects {
class Board;
class BoardView;
class HintView;
namespace gameView {
class Background;
class BurntBackground;
class Explosion;
class Flask;
class Jar;
class LevelBoard;
class TumletCharacter;
}  // namespace gameView
namespace ui {
class UI;
}
namespace view {
class Text;
}
}  // namespace gameObjects

// What the scene is made with, all of it handed in by the game that sets
// the scene up (nothing here is owned by the scene):
// - the game's status object (none: the scene plays without one);
// - the game stream's seed (none: the board seeds itself; a fixed one makes
//   a run repeatable);
// - whether the board plays by the device's rules;
// - whether the desktop top bar stands over the scene, and its height: with
//   a top bar the scene makes no HUD of its own;
// - the reward data that the HUD shows (none: the HUD follows nothing);
// - the maker of the level board's "NEXT LEVEL" button (none: no button).
struct SceneSetup {
    enum_::StatusObject* status = nullptr;
    std::optional<uint64_t> seed;
    bool onDevice = false;
    bool hasTopToolBar = false;
    double toolBarHeight = 0;
    std::weak_ptr<gameBase::rewardData::RewardData> rewardData;
    std::function<std::shared_ptr<platform::gpu::Button>()> levelBoardButton;
};

// The root of the game scene on the GPU layer: builds the lab, runs the
// level flow from the board engine's reports, ends a lost game with the
// explosion and stops everything when the game base ends play. It decides
// no rule: the board engine plays the turns.
class VozizidOruGame : public platform::gpu::Sprite {
public:
    static constexpr const char* CLOSE = "close";
    static constexpr double NEXT_LEVEL_DELAY = 74.0 / 24;
    static constexpr double EXIT_DELAY = 160.0 / 24;
    static constexpr double GAME_OVER_SPEECH_DELAY = 0.8;
    static constexpr double NO_MOVES_EXPLOSION_DELAY = 3;

    explicit VozizidOruGame(SceneSetup setup = {});
    ~VozizidOruGame() override;

    // Builds the scene for a screen of that size below a top bar of that
    // height (0 on a device).
    void init(double screenWidth, double screenHeight, double toolBarHeight);
    void replay();
    void setEnabled(bool enabled);
    void reset();
    void exitGameViaTopBar();
    void destroy();

    void endLevelSequence();
    void nextLevel();
    void showNextLevelBoard(bool won);
    void removeLevelBoard();
    void timeWarnHandler();
    void timeOver();

    // Where things stand (tests, tools, the benchmark).
    int levelId() const { return levelId_; }
    bool waitingForMove() const { return waiting_; }
    const GameLayout& layout() const { return layout_; }
    gameObjects::Board* board() const { return board_.get(); }
    gameObjects::BoardView* boardView() const { return boardView_.get(); }
    gameObjects::gameView::LevelBoard* levelBoard() const { return levelBoard_.get(); }
    gameObjects::gameView::Explosion* explosion() const { return explosion_.get(); }
    gameObjects::gameView::BurntBackground* burntBackground() const { return burnt_.get(); }
    gameObjects::gameView::TumletCharacter* character() const { return character_.get(); }
    gameObjects::gameView::Flask* flask() const { return flask_.get(); }
    gameObjects::ui::UI* hud() const { return hud_.get(); }
    controllers::HintNoMovesController* hintController() const { return hint_.get(); }

private:
    void createLevel(int levelId);
    void startPlaying();
    void playExplosion();
    void exitGame();
    void cancelDelayedCalls();
    uint64_t later(double seconds, void (VozizidOruGame::*step)());

    void onSwapStarted(platform::events::Event&);
    void onSwapBack(platform::events::Event&);
    void onCollapse(platform::events::Event&);
    void onNoMoves(platform::events::Event&);
    void onTimeWarning(platform::events::Event&);
    void onTimeEnd(platform::events::Event&);
    void onFillLiquid(platform::events::Event&);

    GameLayout layout_;
    std::unique_ptr<enum_::Levels> levels_;
    int levelId_ = 0;
    // The status object's count-down, or none.
    gameBase::interfaces::ITimerHandler* countDown() const;

    SceneSetup setup_;
    enum_::StatusObject* status_ = nullptr;  // the game's, never owned
    std::shared_ptr<gameObjects::gameView::Background> background_;
    std::shared_ptr<gameObjects::gameView::BurntBackground> burnt_;
    std::shared_ptr<gameObjects::Board> board_;
    std::shared_ptr<gameObjects::BoardView> boardView_;
    std::shared_ptr<gameObjects::gameView::Flask> flask_;
    std::shared_ptr<gameObjects::gameView::TumletCharacter> character_;
    std::shared_ptr<gameObjects::gameView::Jar> jar1_, jar2_;
    std::shared_ptr<gameObjects::HintView> hintView_;
    std::shared_ptr<controllers::HintNoMovesController> hint_;
    std::shared_ptr<gameObjects::view::Text> banner_;
    std::shared_ptr<gameObjects::ui::UI> hud_;
    std::shared_ptr<gameObjects::gameView::Explosion> explosion_;
    std::shared_ptr<gameObjects::gameView::LevelBoard> levelBoard_;
    uint64_t nextLevelDelayedCallId_ = 0, playExplosionDelayedCallId_ = 0, playGameOverSpeechId_ = 0,
             exitGameDelayedCallId_ = 0;
    bool waiting_ = false;
    bool built_ = false;
    platform::events::Listener swapStarted_, swapBack_, collapse_, noMoves_, timeWarning_, timeEnd_, fill_;
};

}  // namespace subApplications::vozizidOru
