/*
 * Drives a turn as a chain of callbacks. switchSpots tests the swap and starts its animation;
 * onSwapComplete then either ends the turn or claims the lines in found_ and starts their removal.
 * The last EXPLODE_COMPLETE leads to startFalls, and the last landing to a search of the whole
 * board, which loops back to removal while lines form. Nodes stay in their cells throughout: only
 * colours and kinds move between them. busy_ spans the whole turn, while atomsRemoving_ and
 * atomsFalling_ tell when a stage is over.
 */
#include "subApplications/vozizidOru/controllers/NodeController.hpp"

#include "subApplications/vozizidOru/enum/Config.hpp"
#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/events/CollapseEvent.hpp"
#include "subApplications/vozizidOru/events/NodeEvent.hpp"
#include "subApplications/vozizidOru/enum/StatusObject.hpp"
#include "subApplications/vozizidOru/gameObjects/IBoard.hpp"
#include "subApplications/vozizidOru/gameObjects/Node.hpp"

namespace subApplications::vozizidOru::controllers {

using enum_::Constants;
using gameObjects::Group;
using gameObjects::Node;
using platform::events::Event;
using platform::events::Listener;

NodeController::NodeController(gameObjects::IBoard* board)
    : board_(board), bonus_(std::make_unique<BonusNodeController>(board)), animator_(std::make_shared<Animator>(board)) {
    animator_->addEventListener(Animator::SWAP_COMPLETE, Listener::bind(this, &NodeController::onSwapComplete));
    animator_->addEventListener(Animator::FALLING_COMPLETE, Listener::bind(this, &NodeController::onFallingComplete));
}

NodeController::~NodeController() { cleanup(); }

// "UA" followed by "BA" gives "BA", while "BA" followed by "UA" stays "BA". An empty kind changes
// nothing.
void NodeController::mergeKind(std::string& into, const std::string& kind) {
    // The first kind named is taken as it stands; after it only a bonus
    // replaces an unstable kind.
    if (into.empty()) into = kind;
    else if (enum_::turnKindOf(into) == enum_::TurnKind::Unstable && enum_::turnKindOf(kind) == enum_::TurnKind::Bonus)
        into = kind;
}

// False means either a refused request or a swap that forms no line; the latter still plays its
// animation and keeps busy() true until SWAP_BACK_COMPLETE. The result stays in found_ for
// onSwapComplete to read, so search must not be called from outside while the swap is animated.
bool NodeController::switchSpots(Node* first, Node* second) {
    if (!board_ || !first || !second || swapping_ || falling_ || busy_) return false;
    if (auto* status = board_->statusObject())
        if (auto* timer = status->countDown()) timer->stopTimer();
    // Set before any event is sent, so a listener that asks for another swap during this one is
    // refused.
    busy_ = true;
    auto swapColours = [&] {
        const int c = first->colorIndex();
        first->setColorIndex(second->colorIndex());
        second->setColorIndex(c);
    };
    // The colours are exchanged in the model first, because the search reads the board as it would
    // look after the swap. If no line forms, the same exchange undoes it.
    swapColours();
    searchSet_.assign({first, second});
    const bool found = search(searchSet_);
    if (!found) {
        swapColours();
    } else {
        // Kinds follow the colours only for a swap that stands; a rejected one never moved them.
        const Node::Kind k1 = first->kind(), k2 = second->kind();
        first->setKind(k2, false);
        second->setKind(k1, false);
        first->buildChildren();
        second->buildChildren();
    }
    swapping_ = true;
    if (found) dispatchEvent(std::make_shared<Event>(START_SWAP_FOR_FOUND_GROUP));
    animator_->swapNodes(first, second, found);
    return found;
}

void NodeController::resetAllVisited() {
    if (!board_) return;
    for (auto& n : board_->nods()) n->reset();
}

// Groups are recycled, not freed: lines_ owns them, while pool_ and found_ hold plain pointers. A
// group must be in just one of these two lists, or takeLine could hand out a line still in use.
void NodeController::releaseLines() {
    for (Group* g : found_) {
        g->reset();
        pool_.push_back(g);
    }
    found_.clear();
}

Group* NodeController::takeLine() {
    if (pool_.empty()) {
        lines_.push_back(std::make_unique<Group>());
        return lines_.back().get();
    }
    Group* g = pool_.back();
    pool_.pop_back();
    return g;
}

void NodeController::tryLine(Node* node, bool horizontal) {
    Group* g = takeLine();
    g->grow(node, horizontal);
    g->markMembersVisitedByType();
    // With CHAIN_LENGTH 3, a run of two goes back to the pool and a run of three is kept. Marking
    // comes before this test, so members of short runs are marked too.
    if (g->length() >= Constants::CHAIN_LENGTH) {
        for (Node* m : g->members()) m->isInGroup = true;
        found_.push_back(g);
    } else {
        g->reset();
        pool_.push_back(g);
    }
}

bool NodeController::search(const std::vector<Node*>& set) {
    releaseLines();
    // The whole board is reset even for a set of two nodes, since a line of three has to reach
    // nodes outside that set.
    resetAllVisited();
    // Each node is tried vertically, then horizontally, so the order of the set also fixes the
    // order of found_.
    for (Node* n : set) {
        tryLine(n, false);
        tryLine(n, true);
    }
    return !found_.empty();
}

void NodeController::onSwapComplete(Event&) {
    swapping_ = false;
    if (!found_.empty()) {
        claimAndRemove();
        return;
    }
    // Released before the event, so a listener may request the next swap from its handler.
    busy_ = false;
    dispatchEvent(std::make_shared<Event>(SWAP_BACK_COMPLETE));
}

void NodeController::claimAndRemove() {
    // Merged rather than assigned, because one turn can pass here several times and has to keep
    // its strongest kind across the cascades.
    turnKind_ = mergeKind(turnKind_, bonus_->claim(found_));
    startRemoval();
}

void NodeController::startRemoval() {
    atomsRemoving_ = 0;
    std::vector<Node*> started;
    for (int c = 0; c < board_->columns(); ++c)
        for (int r = board_->rows() - 1; r >= 0; --r) {
            Node* n = board_->getNodeAt(c, r);
            if (!n || !n->toRemove()) continue;
            ++atomsRemoving_;
            n->addEventListener(events::NodeEvent::EXPLODE_COMPLETE,
                                Listener::bind(this, &NodeController::onExplodeComplete));
            started.push_back(n);
        }
    // Started after counting, so that an animation that ends at once
    // cannot end the removal early.
    for (Node* n : started) {
        if (n->removal() == Node::Removal::None) {
            // Marked without an animation (a root that a draw or a shatter
            // did not take): nothing to wait for.
            n->removeEventListener(events::NodeEvent::EXPLODE_COMPLETE,
                                   Listener::bind(this, &NodeController::onExplodeComplete));
            --atomsRemoving_;
            continue;
        }
        n->playRemoveAnimation();
    }
    if (atomsRemoving_ == 0) startFalls();
}

void NodeController::onExplodeComplete(Event& e) {
    auto* n = dynamic_cast<Node*>(e.currentTarget());
    // The node serves its cell again after the refill, so the listener is taken off here;
    // startRemoval adds a new one each time the node is removed.
    if (n)
        n->removeEventListener(events::NodeEvent::EXPLODE_COMPLETE,
                               Listener::bind(this, &NodeController::onExplodeComplete));
    if (--atomsRemoving_ == 0) startFalls();
}

void NodeController::startFalls() {
    falling_ = true;
    atomsFalling_ = 0;
    const int rows = board_->rows();
    const double pitch = enum_::Config::tileHeightPlusOffset;
    const auto* level = board_->level().get();
    for (int c = 0; c < board_->columns(); ++c) {
        int gap = 0, order = 0, topRemoved = -1;
        // Going upwards from the bottom row, each atom is read before its own cell is overwritten.
        // If rows 6 and 5 of eight are removed, gap is 2: row 4 drops to row 6, row 3 to row 5,
        // and so on until row 0 reaches row 2.
        for (int r = rows - 1; r >= 0; --r) {
            Node* n = board_->getNodeAt(c, r);
            if (n->toRemove()) {
                ++gap;
                // Overwritten at each removed cell, so it ends as the colour of the highest one,
                // which is then passed to the refill.
                topRemoved = n->colorIndex();
            } else if (gap > 0) {
                Node* to = board_->getNodeAt(c, r + gap);
                to->setColorIndex(n->colorIndex());
                to->buildChildren();
                to->setKind(n->kind(), n->isPlayingPreAnimation());
                // The target node starts its fall at the height of the node it copies from, so the
                // atom seems to move although the nodes do not.
                animator_->addVerticalFall(to, n->y(), order++);
                ++atomsFalling_;
            }
            n->setToRemove(false);
        }
        // The top gap cells get new atoms stacked above the board. With gap 2 and a pitch of 59,
        // row 1 starts at -59 and row 0 at -118, so they enter in column order.
        for (int r = gap - 1; r >= 0; --r) {
            Node* n = board_->getNodeAt(c, r);
            board_->setNodeRandomColorIndex(n, topRemoved);
            n->setKind(Node::Kind::None, false);
            const int odds = level ? level->odds() : 0;
            const int draw = static_cast<int>(board_->random().next() * 10000);
            // odds is a percentage: 3 gives a threshold of 9700, which 300 of 10000 draws reach.
            // With odds 0 the threshold is 10000, out of reach while next() stays below 1.
            if (draw >= 10000 - odds * 100) n->setKind(Node::Kind::BonusFive, true);
            n->buildChildren();
            animator_->addVerticalFall(n, -(gap - r) * pitch, order++);
            ++atomsFalling_;
        }
    }
    if (atomsFalling_ == 0) {
        // Nothing moved (a removal that left no gap): search at once.
        Event e(Animator::FALLING_COMPLETE);
        // onFallingComplete takes one off the count first, so one is added to bring it back to
        // zero.
        ++atomsFalling_;
        onFallingComplete(e);
    }
}

void NodeController::onFallingComplete(Event&) {
    // Each landing atom reports here; only the last one goes on to the search.
    if (--atomsFalling_ > 0) return;
    atomsFalling_ = 0;
    allNodes_.clear();
    for (auto& n : board_->nods()) allNodes_.push_back(n.get());
    if (search(allNodes_)) {
        claimAndRemove();
        return;
    }
    falling_ = false;
    busy_ = false;
    // The kind is copied and the turn state cleared before COLLAPSE_COMPLETE, so a swap started by
    // a listener begins with a clean turnKind_ that nothing here resets afterwards.
    const auto kind = turnKind_;
    turnKind_ = enum_::TurnKind::None;
    dispatchEvent(std::make_shared<events::CollapseEvent>(events::CollapseEvent::COLLAPSE_COMPLETE, enum_::textOf(kind)));
}

void NodeController::cleanup() {
    if (animator_) {
        animator_->removeEventListener(Animator::SWAP_COMPLETE, Listener::bind(this, &NodeController::onSwapComplete));
        animator_->removeEventListener(Animator::FALLING_COMPLETE,
                                       Listener::bind(this, &NodeController::onFallingComplete));
        animator_->cleanup();
    }
    if (board_) {
        for (auto& n : board_->nods()) {
            n->removeEventListener(events::NodeEvent::EXPLODE_COMPLETE,
                                   Listener::bind(this, &NodeController::onExplodeComplete));
            board_->juggler().removeTweens(n.get());
        }
    }
    if (bonus_) bonus_->cleanup();
    // Must come before lines_.clear(), since it resets groups that lines_ owns.
    releaseLines();
    pool_.clear();
    lines_.clear();
    searchSet_.clear();
    allNodes_.clear();
    animator_.reset();
    // Dropped last because the steps above need the board; from here on switchSpots refuses every
    // request.
    board_ = nullptr;
}

}  // namespace subApplications::vozizidOru::controllers
