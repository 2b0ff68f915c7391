/*
 * Counts ten one-second ticks while the board waits for the player. The first tick asks
 * simpleFindHasMove whether a move exists, and the last lets findHints pick a node, which passes
 * through pointing_ to showHint. From then on only shownCell_ records the hint, and hideHint reads
 * it so that HIDE_HINT goes out at most once per shown hint. Both searches work on raw node
 * pointers that nodes() collects from the board.
 */
#include "subApplications/vozizidOru/controllers/HintNoMovesController.hpp"

#include "subApplications/vozizidOru/events/FeedbackEvent.hpp"
#include "subApplications/vozizidOru/gameObjects/IBoard.hpp"
#include "subApplications/vozizidOru/gameObjects/Node.hpp"

namespace subApplications::vozizidOru::controllers {

using events::FeedbackEvent;
using platform::events::Event;
using platform::events::Listener;
using platform::loop::TimerEvent;

HintNoMovesController::HintNoMovesController(gameObjects::IBoard* board, IHintView* view)
    : board_(board), view_(view), timer_(std::make_shared<platform::loop::Timer>(1000, HINT_DELAY)) {
    timer_->addEventListener(TimerEvent::TIMER, Listener::bind(this, &HintNoMovesController::onTick));
    timer_->addEventListener(TimerEvent::TIMER_COMPLETE, Listener::bind(this, &HintNoMovesController::onComplete));
}

HintNoMovesController::~HintNoMovesController() { cleanup(); }

// The returned reference is to nodes_ itself, so the next call refills what an earlier caller
// still holds. Without a board the list is empty.
const std::vector<gameObjects::Node*>& HintNoMovesController::nodes() {
    nodes_.clear();
    if (board_)
        for (auto& n : board_->nods()) nodes_.push_back(n.get());
    return nodes_;
}

void HintNoMovesController::startTimer() {
    hideHint();
    pointing_ = nullptr;
    if (!timer_) return;
    timer_->reset();
    timer_->start();
}

void HintNoMovesController::stopTimer() {
    hideHint();
    if (timer_) timer_->stop();
    pointing_ = nullptr;
}

void HintNoMovesController::onTick(Event&) {
    // TIMER comes on every tick, so the count limits the move check to the first one.
    if (timer_->currentCount() != 1) return;
    if (!simpleFindHasMove(nodes())) dispatchEvent(std::make_shared<Event>(NO_MOVES));
}

void HintNoMovesController::onComplete(Event&) {
    pointing_ = findHints(nodes());
    if (pointing_) showHint();
}

void HintNoMovesController::showHint() {
    if (!pointing_) return;
    shownCell_ = pointing_->index();
    if (view_) view_->showHintAt(*pointing_);
    if (hasEventListener(FeedbackEvent::SHOW_HINT))
        dispatchEvent(std::make_shared<FeedbackEvent>(FeedbackEvent::SHOW_HINT, "", 0, 0, 0, shownCell_));
    // The node is dropped once its cell is stored, so another call without a new search shows
    // nothing.
    pointing_ = nullptr;
}

void HintNoMovesController::hideHint() {
    if (view_) view_->hideHint();
    if (shownCell_ < 0) return;
    // Cleared before the event goes out, so a listener that calls hideHint again causes no second
    // HIDE_HINT.
    shownCell_ = -1;
    if (hasEventListener(FeedbackEvent::HIDE_HINT)) dispatchEvent(std::make_shared<FeedbackEvent>(FeedbackEvent::HIDE_HINT));
}

void HintNoMovesController::cleanup() {
    if (timer_) {
        timer_->stop();
        timer_->removeEventListener(TimerEvent::TIMER, Listener::bind(this, &HintNoMovesController::onTick));
        timer_->removeEventListener(TimerEvent::TIMER_COMPLETE,
                                    Listener::bind(this, &HintNoMovesController::onComplete));
        // With timer_ empty, startTimer returns early and the destructor's repeated cleanup skips
        // this block.
        timer_.reset();
    }
    view_ = nullptr;
    board_ = nullptr;
    nodes_.clear();
    for (auto& m : threeMatches_) m = 0;
    for (auto& m : threeSpecial_) m = 0;
}

}  // namespace subApplications::vozizidOru::controllers
