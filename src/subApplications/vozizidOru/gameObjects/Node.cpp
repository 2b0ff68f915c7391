/*
 * Holds the state of one board cell and announces its changes as NodeEvents, which a view turns
 * into pictures. Births and removals are two-step: a start method sets a running flag and sends an
 * event, and a completion method clears the flag and sends the end event. The completion comes
 * from an attached view or, without one, from a delayed call on the board's clock. Both routes
 * meet in the same completion methods, whose flag checks let one start end just once. The cell
 * also keeps links to its four neighbours, from which runs of one colour are counted.
 */
#include "subApplications/vozizidOru/gameObjects/Node.hpp"

#include "platform/anim/Juggler.hpp"
#include "subApplications/vozizidOru/enum/Config.hpp"
#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/events/NodeEvent.hpp"
#include "subApplications/vozizidOru/gameObjects/IBoard.hpp"

namespace subApplications::vozizidOru::gameObjects {

using enum_::Config;
using enum_::Constants;
using events::NodeEvent;

namespace {
// A Node without a board falls back to the default clock. A call id is valid on the clock that
// issued it, so board_ must not change while a call is pending.
platform::anim::Juggler& clockOf(IBoard* board) {
    return board ? board->juggler() : platform::anim::defaultJuggler();
}
// A count of frames at 24 a second as the clock's seconds; a hair short, so
// that the sum of that many frame steps always reaches it.
double framesToSeconds(int frames) { return static_cast<double>(frames) / Constants::fps - 1e-9; }
}  // namespace

Node::Node(IBoard* board) : board_(board) {}

Node::~Node() { cancelTimings(); }

void Node::setColumnIndex(int column) {
    column_ = column;
    x_ = homeX();
}

void Node::setRowIndex(int row) {
    row_ = row;
    y_ = homeY();
}

double Node::homeX() const { return static_cast<double>(Config::tileWidthPlusOffset) * column_; }
double Node::homeY() const { return static_cast<double>(Config::tileHeightPlusOffset) * row_; }

const std::string& Node::colorId() const {
    static const std::string none;
    return color_ < 0 ? none : Constants::COLOR_IDS[static_cast<size_t>(color_)];
}

// An unknown id keeps the old colour but still marks the cell, so the next buildChildren() sends
// COLOR_CHANGED either way.
void Node::setColorId(const std::string& id) {
    const int i = Constants::colorIndex(id);
    if (i >= 0) color_ = i;
    dirty_ = true;
}

void Node::setColorIndex(int index) {
    if (index >= 0 && index < Constants::COLOR_COUNT) color_ = index;
    dirty_ = true;
}

void Node::buildChildren() {
    if (!dirty_) return;
    dirty_ = false;
    notify(NodeEvent::COLOR_CHANGED);
}

const char* Node::bonusType() const {
    switch (kind_) {
        case Kind::BonusFour: return BONUS_FOUR;
        case Kind::BonusFive: return BONUS_FIVE;
        default: return NONE;
    }
}

void Node::setBonusType(const std::string& type, bool preAnimationEnabled) {
    if (type == BONUS_FOUR) setKind(Kind::BonusFour, preAnimationEnabled);
    else if (type == BONUS_FIVE) setKind(Kind::BonusFive, preAnimationEnabled);
    else if (type == NONE) setKind(Kind::None, preAnimationEnabled);
}

// The flags are settled before KIND_CHANGED goes out, so a listener that asks
// isPlayingPreAnimation() already gets the answer for the new kind. Setting the present kind again
// returns early and does not restart a birth.
void Node::setKind(Kind kind, bool preAnimationEnabled) {
    if (kind == kind_) return;
    kind_ = kind;
    // A birth still running is replaced; the selection is dropped with the old looks.
    if (preAnimationCall_) {
        clockOf(board_).removeByID(preAnimationCall_);
        preAnimationCall_ = 0;
    }
    preAnimation_ = false;
    if (selected_) setSelected(false);
    const bool birth = preAnimationEnabled && kind != Kind::None;
    if (birth) {
        preAnimation_ = true;
        // An attached view reports the end itself. Otherwise 18 frames at 24 a second make a call
        // after just under 0.75 seconds.
        if (!viewAttached())
            preAnimationCall_ = clockOf(board_).delayCall(
                [this] {
                    // The id is cleared first because this call is already firing;
                    // preAnimationComplete() then has nothing to remove from the clock.
                    preAnimationCall_ = 0;
                    preAnimationComplete();
                },
                framesToSeconds(PRE_ANIMATION_FRAMES));
    }
    notify(NodeEvent::KIND_CHANGED, birth);
}

// The flag check ignores a late or second report, and an early report from a view also cancels a
// timed call that is still waiting.
void Node::preAnimationComplete() {
    if (!preAnimation_) return;
    preAnimation_ = false;
    if (preAnimationCall_) {
        clockOf(board_).removeByID(preAnimationCall_);
        preAnimationCall_ = 0;
    }
    notify(NodeEvent::PRE_ANIMATION_COMPLETE);
}

enum_::BonusAction Node::drawAction() {
    static utils::RandomStream loose;  // a cell outside any board
    return Config::drawBonusAction(board_ ? board_->random() : loose);
}

void Node::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    notify(NodeEvent::SELECTED_CHANGED);
}

const char* Node::removeAnimationType() const {
    switch (removal_) {
        case Removal::Eliminate: return Constants::ELIMINATE;
        case Removal::Explode: return Constants::EXPLODE;
        case Removal::Shrink: return Constants::SHRINK;
        default: return "";
    }
}

void Node::setRemoveAnimationType(const std::string& type) {
    if (type == Constants::ELIMINATE) setRemoval(Removal::Eliminate);
    else if (type == Constants::EXPLODE) setRemoval(Removal::Explode);
    else if (type == Constants::SHRINK) setRemoval(Removal::Shrink);
    else setRemoval(Removal::None);
}

// Setting the type None also marks the cell for removal; such a cell is flagged but
// playRemoveAnimation() skips it.
void Node::setRemoval(Removal removal) {
    removal_ = removal;
    toRemove_ = true;
}

// A removal started during another one drops the first timed call, so the older timing cannot end
// the new removal early.
void Node::playRemoveAnimation() {
    if (removal_ == Removal::None) return;
    if (removeCall_) {
        clockOf(board_).removeByID(removeCall_);
        removeCall_ = 0;
    }
    // Must be set before REMOVE_STARTED is sent, since removeAnimationComplete() ignores reports
    // while it is false.
    removing_ = true;
    // The view's removal clears the looks; a selection goes with them.
    selected_ = false;
    notify(NodeEvent::REMOVE_STARTED);
    if (viewAttached()) return;
    const int frames = removal_ == Removal::Eliminate ? ELIMINATE_FRAMES
                       : removal_ == Removal::Explode ? (board_ ? board_->explodeFrames() : EXPLODE_FRAMES)
                                                      : SHRINK_FRAMES;
    removeCall_ = clockOf(board_).delayCall(
        [this] {
            removeCall_ = 0;
            removeAnimationComplete();
        },
        framesToSeconds(frames));
}

// State is cleared before the event goes out, so a listener may start another removal on this cell
// from inside its handler.
void Node::removeAnimationComplete() {
    if (!removing_) return;
    removing_ = false;
    if (removeCall_) {
        clockOf(board_).removeByID(removeCall_);
        removeCall_ = 0;
    }
    dispatchEvent(std::make_shared<NodeEvent>(NodeEvent::EXPLODE_COMPLETE));
}

// Views are counted, so the Node resumes its own timing for later animations only when the last
// one has detached.
void Node::attachView() { ++views_; }
void Node::detachView() {
    if (views_ > 0) --views_;
}

// The old neighbour is unlinked before the new link is made, so passing the current neighbour
// again leaves both sides linked. Null just unlinks.
void Node::topNeigborAnd(Node* n) {
    if (top_) top_->bottom_ = nullptr;
    top_ = n;
    if (n) n->bottom_ = this;
}
void Node::bottomNeigborAnd(Node* n) {
    if (bottom_) bottom_->top_ = nullptr;
    bottom_ = n;
    if (n) n->top_ = this;
}
void Node::leftNeigborAnd(Node* n) {
    if (left_) left_->right_ = nullptr;
    left_ = n;
    if (n) n->right_ = this;
}
void Node::rightNeigborAnd(Node* n) {
    if (right_) right_->left_ = nullptr;
    right_ = n;
    if (n) n->left_ = this;
}

Node* Node::getNeighbour(const std::string& direction) const {
    if (direction == LEFT) return left_;
    if (direction == RIGHT) return right_;
    if (direction == BOTTOM) return bottom_;
    if (direction == TOP) return top_;
    return nullptr;
}

namespace {
// Counts matching cells beyond self, which is not included. Colours 2, 2, 2, 5 read along the link
// from the first cell give 2; a cell without a colour gives 0.
int runFrom(const Node* self, Node* Node::*link) {
    int n = 0;
    const Node* at = self;
    for (Node* next = nullptr; (next = at->*link) != nullptr && at->matches(next); at = next) ++n;
    return n;
}
}  // namespace

int Node::getLeftCount() const { return runFrom(this, &Node::left_); }
int Node::getRightCount() const { return runFrom(this, &Node::right_); }
int Node::getBottomCount() const { return runFrom(this, &Node::bottom_); }
int Node::getTopCount() const { return runFrom(this, &Node::top_); }

// Two matches on one side plus the cell itself make a run of three. The middle cell of exactly
// three has one on each side and does not count.
bool Node::isCornerOfSet() const {
    return getLeftCount() >= 2 || getRightCount() >= 2 || getBottomCount() >= 2 || getTopCount() >= 2;
}

// The delayed calls capture a bare this pointer, so they must be removed before the Node goes
// away.
void Node::cancelTimings() {
    auto& clock = clockOf(board_);
    if (removeCall_) clock.removeByID(removeCall_);
    if (preAnimationCall_) clock.removeByID(preAnimationCall_);
    removeCall_ = preAnimationCall_ = 0;
}

// board_ is cleared last because cancelTimings() needs it to find the right clock, and DESTROYED
// listeners can still reach the board. The destructor's later cancel finds both ids at zero and
// removes nothing.
void Node::destroy() {
    top_ = bottom_ = left_ = right_ = nullptr;
    cancelTimings();
    removing_ = preAnimation_ = false;
    notify(NodeEvent::DESTROYED);
    board_ = nullptr;
}

// Builds an event object only if someone listens for that type, which keeps a board without views
// cheap.
void Node::notify(const char* type, bool preAnimationEnabled) {
    if (hasEventListener(type)) dispatchEvent(std::make_shared<NodeEvent>(type, preAnimationEnabled));
}

}  // namespace subApplications::vozizidOru::gameObjects
