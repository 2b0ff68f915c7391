#pragma once
#include <memory>

#include "platform/events/EventDispatcher.hpp"
#include "platform/loop/Timer.hpp"
#include "subApplications/vozizidOru/controllers/HintController.hpp"
#include "subApplications/vozizidOru/controllers/IHintView.hpp"

namespace subApplications::vozizidOru::gameObjects {
class IBoard;
}

namespace subApplications::vozizidOru::controllers {

// The idle timer of the board: one second after startTimer the move check
// ("NO_MOVES" when there is none), ten seconds after it the hint. Also
// sends FeedbackEvent "SHOW_HINT" / "HIDE_HINT", so it runs without a view.
class HintNoMovesController : public HintController, public platform::events::EventDispatcher {
public:
    static constexpr const char* NO_MOVES = "NO_MOVES";
    static constexpr int HINT_DELAY = 10;

    HintNoMovesController(gameObjects::IBoard* board, IHintView* view = nullptr);
    ~HintNoMovesController() override;

    void startTimer();
    void stopTimer();
    void showHint();
    void hideHint();
    void cleanup();

    bool timerRunning() const { return timer_ && timer_->running(); }
    gameObjects::Node* pointingNode() const { return pointing_; }
    // The cell the shown hint points at, -1 when none is shown.
    int shownHintCell() const { return shownCell_; }

private:
    void onTick(platform::events::Event&);
    void onComplete(platform::events::Event&);
    const std::vector<gameObjects::Node*>& nodes();

    gameObjects::IBoard* board_;
    IHintView* view_;
    std::shared_ptr<platform::loop::Timer> timer_;
    gameObjects::Node* pointing_ = nullptr;
    int shownCell_ = -1;
    std::vector<gameObjects::Node*> nodes_;
};

}  // namespace subApplications::vozizidOru::controllers
