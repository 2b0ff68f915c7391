/*
 * Runs the scene as a small state machine driven by events from the board, the hint controller and
 * the timer. init builds the parts and subscribes; replay then builds level 0 and opens the board,
 * and each finished turn either opens it again or leads, after a delay, to the next level and its
 * level board. Running out of moves or time leads to the explosion and then to a CLOSE event. The
 * flag waiting_ decides whether such an ending is accepted, and the stored ids of delayed calls
 * let an exit or destroy cancel whatever is still pending.
 */
#include "subApplications/vozizidOru/VozizidOruGame.hpp"

#include "gameBase/assets/SoundScheduler.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/events/TimerHandlerEvent.hpp"
#include "platform/anim/Juggler.hpp"
#include "gameBase/interfaces/ITimerHandler.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/Factory.hpp"
#include "subApplications/vozizidOru/controllers/HintNoMovesController.hpp"
#include "subApplications/vozizidOru/controllers/NodeController.hpp"
#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/enum/Levels.hpp"
#include "subApplications/vozizidOru/enum/StatusObject.hpp"
#include "subApplications/vozizidOru/events/CollapseEvent.hpp"
#include "subApplications/vozizidOru/events/FeedbackEvent.hpp"
#include "subApplications/vozizidOru/gameObjects/Board.hpp"
#include "subApplications/vozizidOru/gameObjects/BoardView.hpp"
#include "subApplications/vozizidOru/gameObjects/HintView.hpp"
#include "subApplications/vozizidOru/gameObjects/NodeAnimation.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/Background.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/Explosion.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/Flask.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/Jar.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/LevelBoard.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/TumletCharacter.hpp"
#include "subApplications/vozizidOru/gameObjects/ui/UI.hpp"
#include "subApplications/vozizidOru/gameObjects/view/Pool.hpp"
#include "subApplications/vozizidOru/gameObjects/view/Text.hpp"
#include "subApplications/vozizidOru/resource/Assets.hpp"
#include "subApplications/vozizidOru/utils/AlignUtil.hpp"

namespace subApplications::vozizidOru {

using controllers::HintNoMovesController;
using controllers::NodeController;
using enum_::Constants;
using gameBase::events::TimerHandlerEvent;
using platform::events::Event;
using Sound = gameBase::assets::SoundScheduler;
namespace go = gameObjects;
namespace gv = gameObjects::gameView;

// Binding attaches nothing yet: init subscribes these listeners, except timeEnd_, which
// createLevel adds.
VozizidOruGame::VozizidOruGame(SceneSetup setup) : setup_(setup) {
    swapStarted_ = platform::events::Listener::bind(this, &VozizidOruGame::onSwapStarted);
    swapBack_ = platform::events::Listener::bind(this, &VozizidOruGame::onSwapBack);
    collapse_ = platform::events::Listener::bind(this, &VozizidOruGame::onCollapse);
    noMoves_ = platform::events::Listener::bind(this, &VozizidOruGame::onNoMoves);
    timeWarning_ = platform::events::Listener::bind(this, &VozizidOruGame::onTimeWarning);
    timeEnd_ = platform::events::Listener::bind(this, &VozizidOruGame::onTimeEnd);
    fill_ = platform::events::Listener::bind(this, &VozizidOruGame::onFillLiquid);
}

VozizidOruGame::~VozizidOruGame() { destroy(); }

gameBase::interfaces::ITimerHandler* VozizidOruGame::countDown() const {
    return status_ ? status_->countDown() : nullptr;
}

// Runs once until destroy clears built_. The layout must be computed first, as the background, the
// HUD and the banner are sized from its adjusted width and height.
void VozizidOruGame::init(double screenWidth, double screenHeight, double toolBarHeight) {
    if (built_) return;
    built_ = true;
    layout_.setGamePositionAndScale(*this, screenWidth, screenHeight, toolBarHeight);
    const int aw = layout_.adjustedWidth(), ah = layout_.adjustedHeight();
    levels_ = std::make_unique<enum_::Levels>();
    status_ = setup_.status;

    background_ = std::make_shared<gv::Background>(aw, ah);
    burnt_ = std::make_shared<gv::BurntBackground>();
    // The test is for the presence of a seed, not its value, so a seed of 0 still gives a fixed
    // stream.
    board_ = std::make_shared<go::Board>(status_,
                                         setup_.seed ? std::make_shared<utils::RandomStream>(*setup_.seed) : nullptr);
    board_->setOnDevice(setup_.onDevice);
    // The removal of an exploding atom lasts as many frames as its clip.
    if (auto* assets = resource::Assets::getInstance()) {
        // With no clip textures loaded, the board keeps the explode length it already has.
        auto n = assets->getTextures(Constants::EXPLODE).size();
        if (n > 0) board_->setExplodeFrames(int(n));
    }
    // The view and the hint controller take raw pointers to the board, so the board is made before
    // them and has to outlive their use of it.
    boardView_ = std::make_shared<go::BoardView>(board_.get());
    flask_ = std::make_shared<gv::Flask>();
    character_ = std::make_shared<gv::TumletCharacter>();
    jar1_ = std::make_shared<gv::Jar>(1);
    jar2_ = std::make_shared<gv::Jar>(2);
    hintView_ = std::make_shared<go::HintView>();
    hint_ = std::make_shared<HintNoMovesController>(board_.get(), hintView_.get());
    if (!setup_.hasTopToolBar) hud_ = std::make_shared<go::ui::UI>(aw, ah, setup_.rewardData);
    banner_ = std::make_shared<go::view::Text>(this, aw, ah, "");
    hintView_->setTouchable(false);
    layout_.makeGameLayout(*this, background_, boardView_, character_, jar1_, jar2_, flask_, hintView_, hud_,
                           setup_.hasTopToolBar);

    if (auto* nc = board_->nodeController()) {
        nc->addEventListener(NodeController::START_SWAP_FOR_FOUND_GROUP, swapStarted_);
        nc->addEventListener(NodeController::SWAP_BACK_COMPLETE, swapBack_);
        nc->addEventListener(events::CollapseEvent::COLLAPSE_COMPLETE, collapse_);
    }
    hint_->addEventListener(HintNoMovesController::NO_MOVES, noMoves_);
    gameBase::dispatcher::Dispatcher::getInstance()->addEventListener(TimerHandlerEvent::TIME_WARNING, timeWarning_);
    if (status_) status_->addEventListener(events::FeedbackEvent::FILL_LIQUID, fill_);
}

// Schedules a member function and returns the id that cancels it. The closure holds a weak
// pointer, so a pending call neither keeps the scene alive nor runs on a dead one. The scene must
// be owned by a shared pointer for sharedAs to work, so this cannot be used from the constructor.
uint64_t VozizidOruGame::later(double seconds, void (VozizidOruGame::*step)()) {
    std::weak_ptr<VozizidOruGame> weak = sharedAs<VozizidOruGame>();
    return platform::anim::defaultJuggler().delayCall(
        [weak, step] {
            if (auto self = weak.lock()) ((*self).*step)();
        },
        seconds);
}

void VozizidOruGame::replay() {
    if (!built_ || !board_) return;
    createLevel(0);
    startPlaying();
}

// Prepares a level without starting its clock: startPlaying does that, at once on a replay or
// after the level board is dismissed.
void VozizidOruGame::createLevel(int levelId) {
    levelId_ = levelId;
    auto level = levels_->incrementLevel(levelId);
    auto dispatcher = gameBase::dispatcher::Dispatcher::getInstance();
    // Removing before adding keeps a single subscription, however many levels are played;
    // otherwise one TIME_END could be handled several times.
    dispatcher->removeEventListener(TimerHandlerEvent::TIME_END, timeEnd_);
    dispatcher->addEventListener(TimerHandlerEvent::TIME_END, timeEnd_);
    board_->createLevel(level);
    boardView_->setVisible(true);
    // The burnt background is left over from an earlier explosion and would otherwise stay over
    // the new game.
    if (burnt_ && burnt_->parent() == this) removeChild(burnt_);
    hint_->startTimer();
}

// Must follow createLevel, which sets levelId_; the length of the count-down is read from that
// level.
void VozizidOruGame::startPlaying() {
    if (auto* timer = countDown())
        timer->init(0, levels_->getLevel(levelId_)->timer(), 10, false, std::string("beep"));
    setEnabled(true);
}

// Opens or closes the board to the player, with waiting_ and the count-down kept in step. Opening
// also resets the status object, so whatever a finished turn left there has to be read before this
// call.
void VozizidOruGame::setEnabled(bool enabled) {
    if (!board_) return;
    board_->setEnabled(enabled);
    waiting_ = enabled;
    auto* timer = countDown();
    if (enabled) {
        if (timer) timer->startTimer();
        reset();
    } else if (timer) {
        timer->stopTimer();
    }
}

void VozizidOruGame::reset() {
    if (status_) status_->reset();
}

// With waiting_ cleared, onNoMoves and timeOver return early while the turn is in motion.
void VozizidOruGame::onSwapStarted(Event&) {
    waiting_ = false;
    hint_->stopTimer();
}

void VozizidOruGame::onSwapBack(Event&) { setEnabled(true); }

void VozizidOruGame::onCollapse(Event& e) {
    // The level check comes before the combo speech and the reopening of the board: a finished
    // level must not give the player another move.
    if (status_ && status_->checkForNextLevel()) {
        if (auto* timer = countDown()) timer->stopTimer();
        endLevelSequence();
        return;
    }
    auto* collapse = dynamic_cast<events::CollapseEvent*>(&e);
    if (character_) {
        // The combo level is read here because setEnabled(true) below resets the status object. An
        // event of another type gives an empty bonus kind.
        std::string kind = collapse ? collapse->bonusType() : std::string();
        character_->playSpeech(character_->valid(kind, status_ ? status_->getComboLevel() : 0), 0);
    }
    hint_->startTimer();
    setEnabled(true);
}

// Closes the board, then waits 74/24, about 3.1 seconds, before the next level is built. The id is
// kept so that leaving play in that time cancels the step.
void VozizidOruGame::endLevelSequence() {
    setEnabled(false);
    Sound::playSound("hum");
    if (character_) character_->playSpeech(character_->endLevel(), 0);
    Sound::playSound("endLevel");
    nextLevelDelayedCallId_ = later(NEXT_LEVEL_DELAY, &VozizidOruGame::nextLevel);
}

// The level is built first, so the board shows the new number: after level 0, levelId_ is 1 when
// displayData runs. Play stays closed until removeLevelBoard.
void VozizidOruGame::nextLevel() {
    nextLevelDelayedCallId_ = 0;
    createLevel(levelId_ + 1);
    showNextLevelBoard(false);
}

void VozizidOruGame::showNextLevelBoard(bool won) {
    if (!levelBoard_) {
        // The scene owns the level board, so a shared pointer in its callback would form a cycle
        // and neither would be freed.
        std::weak_ptr<VozizidOruGame> weak = sharedAs<VozizidOruGame>();
        auto* status = status_;
        levelBoard_ = std::make_shared<gv::LevelBoard>(
            [status] { return status ? status->getEndLevelBonus() : 0; },
            [weak] {
                if (auto self = weak.lock()) self->removeLevelBoard();
            },
            setup_.levelBoardButton);
        utils::AlignUtil::alignDisplayObjectWithinParent(*levelBoard_, layout_.adjustedWidth(),
                                                        layout_.adjustedHeight());
    }
    levelBoard_->displayData(levelId_, won);
    addChild(levelBoard_);
    // Undoes the start made by createLevel, so no hint timer runs behind the level board.
    hint_->stopTimer();
}

// The parent check ignores a second press, which would otherwise start the count-down afresh.
void VozizidOruGame::removeLevelBoard() {
    if (!levelBoard_ || levelBoard_->parent() != this) return;
    removeChild(levelBoard_);
    hint_->startTimer();
    startPlaying();
}

void VozizidOruGame::onNoMoves(Event&) {
    // One game never ends twice: only a board waiting for the player runs out.
    if (!waiting_) return;
    if (banner_) banner_->setText(Constants::TEXT_NO_MOVES, 2, 1);
    if (character_) character_->playSpeech(character_->noMovesLeft(), 0);
    // The explosion waits 3 seconds, leaving time for the banner and the speech. setEnabled(false)
    // then clears waiting_ and stops the count-down, so a late TIME_END cannot start a second
    // explosion.
    playExplosionDelayedCallId_ = later(NO_MOVES_EXPLOSION_DELAY, &VozizidOruGame::playExplosion);
    setEnabled(false);
    hint_->stopTimer();
}

void VozizidOruGame::onTimeWarning(Event&) { timeWarnHandler(); }
void VozizidOruGame::timeWarnHandler() {
    if (character_) character_->playSpeech(character_->timeAlmostUp(), 0);
}

void VozizidOruGame::onTimeEnd(Event&) { timeOver(); }
void VozizidOruGame::timeOver() {
    if (!waiting_) return;
    // Cleared before the explosion, so a repeated TIME_END or a NO_MOVES that follows is ignored.
    waiting_ = false;
    playExplosion();
}

// Reached directly when time runs out, or through the delayed call after no moves. Its id is
// zeroed because that call is spent and must not be cancelled later.
void VozizidOruGame::playExplosion() {
    playExplosionDelayedCallId_ = 0;
    Sound::playSound("explode");
    // The explosion is made once and rewound for later games.
    if (!explosion_) explosion_ = std::make_shared<gv::Explosion>();
    else explosion_->resetToFirstFrame();
    // The burnt background goes in low, at index 1, while the explosion is added on top of
    // everything. Both then take the background's position.
    addChildAt(burnt_, 1);
    addChild(explosion_);
    burnt_->setX(background_->x());
    burnt_->setY(background_->y());
    explosion_->setX(background_->x());
    explosion_->setY(background_->y());
    explosion_->play();
    boardView_->setVisible(false);
    if (character_) character_->smudge();
    std::weak_ptr<VozizidOruGame> weak = sharedAs<VozizidOruGame>();
    // Two calls are now pending: the speech after 0.8 seconds and the exit after 160/24, about
    // 6.7. A game lost for want of moves therefore closes about 9.7 seconds after NO_MOVES.
    playGameOverSpeechId_ = platform::anim::defaultJuggler().delayCall(
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            self->playGameOverSpeechId_ = 0;
            if (self->character_) self->character_->playSpeech(self->character_->gameOver(), 0);
        },
        GAME_OVER_SPEECH_DELAY);
    exitGameDelayedCallId_ = later(EXIT_DELAY, &VozizidOruGame::exitGame);
}

// The scene does not remove itself; it announces CLOSE and leaves the rest to the listener.
void VozizidOruGame::exitGame() {
    exitGameDelayedCallId_ = 0;
    dispatchEvent(std::make_shared<Event>(CLOSE));
}

// An id of 0 means nothing is pending. Steps zero their own id when they run, so just waiting
// calls are removed here.
void VozizidOruGame::cancelDelayedCalls() {
    auto& juggler = platform::anim::defaultJuggler();
    for (uint64_t* id : {&nextLevelDelayedCallId_, &playExplosionDelayedCallId_, &exitGameDelayedCallId_,
                         &playGameOverSpeechId_}) {
        if (*id) juggler.removeByID(*id);
        *id = 0;
    }
}

// Stops play but keeps the scene built, so replay can start again. Cancelling the calls matters
// most: a pending exit would send CLOSE, and a pending nextLevel would build a level after play
// had ended.
void VozizidOruGame::exitGameViaTopBar() {
    if (!built_ || !board_) return;
    setEnabled(false);
    cancelDelayedCalls();
    boardView_->setVisible(false);
    if (explosion_ && explosion_->parent() == this) {
        explosion_->stop();
        removeChild(explosion_);
    }
    if (character_) character_->idleCleanAgain();
    // Leaving play also takes down the level board, the hint and the banner.
    if (levelBoard_ && levelBoard_->parent() == this) removeChild(levelBoard_);
    hint_->stopTimer();
    if (banner_) banner_->remove();
}

// Also called by the destructor, where clearing built_ first turns a repeat into a no-op. Calls
// and listeners go before the parts, so no event arrives at a half-dismantled scene.
void VozizidOruGame::destroy() {
    if (!built_) return;
    built_ = false;
    cancelDelayedCalls();
    auto dispatcher = gameBase::dispatcher::Dispatcher::getInstance();
    dispatcher->removeEventListener(TimerHandlerEvent::TIME_WARNING, timeWarning_);
    dispatcher->removeEventListener(TimerHandlerEvent::TIME_END, timeEnd_);
    if (board_ && board_->nodeController()) {
        auto* nc = board_->nodeController();
        nc->removeEventListener(NodeController::START_SWAP_FOR_FOUND_GROUP, swapStarted_);
        nc->removeEventListener(NodeController::SWAP_BACK_COMPLETE, swapBack_);
        nc->removeEventListener(events::CollapseEvent::COLLAPSE_COMPLETE, collapse_);
    }
    if (hint_) hint_->removeEventListener(HintNoMovesController::NO_MOVES, noMoves_);
    if (status_) status_->removeEventListener(events::FeedbackEvent::FILL_LIQUID, fill_);
    if (levelBoard_) levelBoard_->cleanup();
    if (explosion_) explosion_->cleanup();
    if (jar2_) jar2_->cleanup();
    if (jar1_) jar1_->cleanup();
    if (flask_) flask_->cleanup();
    if (character_) character_->cleanup();
    if (boardView_) boardView_->cleanup();
    // All parts are cleaned before any is released: the hint controller, cleaned further down,
    // still holds a raw pointer to this board.
    if (board_) board_->cleanup();
    if (background_) background_->cleanup();
    if (burnt_) burnt_->cleanup();
    if (hintView_) hintView_->cleanup();
    if (hint_) hint_->cleanup();
    if (hud_) hud_->cleanup();
    if (banner_) banner_->cleanup();
    if (status_) status_->cleanup();
    layout_.cleanup();
    levelBoard_ = nullptr;
    explosion_ = nullptr;
    jar1_ = jar2_ = nullptr;
    flask_ = nullptr;
    character_ = nullptr;
    boardView_ = nullptr;
    board_ = nullptr;
    background_ = nullptr;
    burnt_ = nullptr;
    hintView_ = nullptr;
    hint_ = nullptr;
    hud_ = nullptr;
    banner_ = nullptr;
    // Only the pointer is dropped; the status object belongs to the game that passed it in.
    status_ = nullptr;
    removeChildren();
    // Pooled parts must not outlive the textures they draw.
    characterBaseObjects::Factory::emptyPool();
    go::NodeAnimation::cleanupPool();
    go::view::Pool::cleanup();
}

void VozizidOruGame::onFillLiquid(Event& e) {
    if (auto* f = dynamic_cast<events::FeedbackEvent*>(&e); f && flask_) flask_->fillLiquid(f->value1);
}

}  // namespace subApplications::vozizidOru
