/*
 * Shows a Board on the display list and feeds touches back to it. Input goes from the first touch,
 * through the atom view found under it, to the board's tap and swipe methods. The board's answers
 * return as FeedbackEvents, which onFeedback turns into sounds, banners, speech or a moved frame,
 * while atom positions are copied from the model on each frame. The board is not owned, so cleanup
 * has to run before it is deleted.
 */
#include "subApplications/vozizidOru/gameObjects/BoardView.hpp"

#include "gameBase/assets/SoundScheduler.hpp"
#include "platform/gpu/Touch.hpp"
#include "subApplications/vozizidOru/enum/Config.hpp"
#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/events/FeedbackEvent.hpp"
#include "subApplications/vozizidOru/gameObjects/Board.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/TumletCharacter.hpp"
#include "subApplications/vozizidOru/gameObjects/view/Text.hpp"

namespace subApplications::vozizidOru::gameObjects {

using events::FeedbackEvent;
using platform::events::Event;
namespace gpu = platform::gpu;

namespace {
// One list serves both adding and removing, so the two cannot drift apart.
const char* const kFeedback[] = {FeedbackEvent::PLAY_SOUND, FeedbackEvent::SHOW_BANNER,
                                 FeedbackEvent::SHOW_HIGHLIGHT, FeedbackEvent::HIDE_HIGHLIGHT,
                                 FeedbackEvent::INVALID_MOVE};
}

BoardView::BoardView(Board* board) : board_(board) {
    // The listeners are kept as members so that cleanup removes the same ones that were added.
    touch_ = platform::events::Listener::bind(this, &BoardView::onTouch);
    feedback_ = platform::events::Listener::bind(this, &BoardView::onFeedback);
    frame_ = platform::events::Listener::bind(this, &BoardView::onFrame);
    // The half tile puts this sprite's origin on the centre of the first cell, which matches the
    // rounding in Board::getNodeUnderMouse.
    setX(enum_::Config::boardOffsetX + enum_::Constants::TILE_SIZE / 2.0);
    setY(enum_::Config::boardOffsetY + enum_::Constants::TILE_SIZE / 2.0);
    highlight1_ = std::make_shared<view::GreenBorder>();
    highlight2_ = std::make_shared<view::GreenBorder>();
    if (board_) {
        // Views are stored in cell order, so a cell number in a FeedbackEvent is directly an index
        // into views_.
        for (auto& n : board_->nods()) {
            auto v = std::make_shared<NodeView>(n.get());
            views_.push_back(v);
            addChild(v);
        }
        for (const char* t : kFeedback) board_->addEventListener(t, feedback_);
    }
    dropTubes_ = std::make_shared<DropTubes>();
    addChild(dropTubes_);
    addEventListener(gpu::TouchEvent::TOUCH, touch_);
    addEventListener(Event::ENTER_FRAME, frame_);
}

BoardView::~BoardView() { cleanup(); }

void BoardView::follow() {
    for (auto& v : views_) v->follow();
}

void BoardView::onFrame(Event&) { follow(); }

Node* BoardView::nodeUnder(platform::display::DisplayObject* target) const {
    // The touched object may be a picture inside an atom, so the walk goes up the parents until it
    // meets a NodeView. Reaching the top without one means no atom was hit.
    for (auto* o = target; o; o = o->parent())
        if (auto* v = dynamic_cast<NodeView*>(o)) return v->node();
    return nullptr;
}

void BoardView::onTouch(Event& e) {
    if (!board_) return;
    auto& te = static_cast<gpu::TouchEvent&>(e);
    if (te.touches().empty()) return;
    // Further fingers are ignored; only the first touch plays.
    auto& touch = te.touches().front();
    if (touch->phase() == gpu::TouchPhase::BEGAN) {
        board_->touchBegan(nodeUnder(touch->target()));
    } else if (touch->phase() == gpu::TouchPhase::MOVED) {
        // Measured in this sprite's own coordinates, so the swipe threshold keeps its meaning when
        // the scene is scaled.
        auto m = touch->getMovement(this);
        board_->touchMoved(m.x, m.y);
    }
}

void BoardView::onFeedback(Event& e) {
    auto* f = dynamic_cast<FeedbackEvent*>(&e);
    if (!f) return;
    const std::string& t = f->type();
    if (t == FeedbackEvent::PLAY_SOUND) {
        gameBase::assets::SoundScheduler::playSound(f->text);
    } else if (t == FeedbackEvent::SHOW_BANNER) {
        if (view::Text::instance) view::Text::instance->setText(f->text, f->value1, f->value2);
    } else if (t == FeedbackEvent::INVALID_MOVE) {
        if (auto* c = gameView::TumletCharacter::instance) c->playSpeech(c->invalid(), 0);
    } else if (t == FeedbackEvent::SHOW_HIGHLIGHT) {
        auto& frame = f->index == 1 ? highlight1_ : highlight2_;
        // An event built without a cell carries -1, and after cleanup the list is empty; both are
        // dropped here.
        if (f->cell < 0 || f->cell >= int(views_.size())) return;
        auto& v = views_[size_t(f->cell)];
        // Child index 0 lies beneath the atoms. A frame already on show is only moved.
        if (frame->parent() != this) addChildAt(frame, 0);
        // Subtracting the pivot gives the atom's left edge: x 120 with pivot 30 gives 90, and the
        // frame starts 2 units outside, at 88.
        frame->setX(v->x() - v->pivotX() - 2);
        frame->setY(v->y() - v->pivotY() - 2);
    } else if (t == FeedbackEvent::HIDE_HIGHLIGHT) {
        auto& frame = f->index == 1 ? highlight1_ : highlight2_;
        // The member pointer keeps the frame alive for the next selection.
        frame->removeFromParent();
    }
}

// Listeners come off first, so no event arrives while the views are being destroyed. Clearing
// board_ and dropTubes_ lets the destructor run this again after an explicit call.
void BoardView::cleanup() {
    removeEventListener(gpu::TouchEvent::TOUCH, touch_);
    removeEventListener(Event::ENTER_FRAME, frame_);
    if (board_)
        for (const char* t : kFeedback) board_->removeEventListener(t, feedback_);
    board_ = nullptr;
    for (auto it = views_.rbegin(); it != views_.rend(); ++it) (*it)->destroy();
    views_.clear();
    if (dropTubes_) dropTubes_->cleanup();
    dropTubes_ = nullptr;
    removeChildren();
}

}  // namespace subApplications::vozizidOru::gameObjects
