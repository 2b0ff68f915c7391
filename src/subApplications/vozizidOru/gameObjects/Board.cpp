/*
 * Fills a grid of linked cells with colours and turns taps and swipes into a selection or a swap.
 * Touches enter through touchBegan and touchMoved, and both end in selectNode, which alone decides
 * between selecting, deselecting and handing two neighbours to the NodeController. From that
 * hand-over the controller runs the turn, and its two end events come back here to take the
 * highlight frames away. Sounds, banners and frames leave as events, so the logic also works with
 * nobody listening.
 */
#include "subApplications/vozizidOru/gameObjects/Board.hpp"

#include <cmath>

#include "subApplications/vozizidOru/controllers/NodeController.hpp"
#include "subApplications/vozizidOru/enum/Config.hpp"
#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/enum/StatusObject.hpp"
#include "subApplications/vozizidOru/events/CollapseEvent.hpp"
#include "subApplications/vozizidOru/events/FeedbackEvent.hpp"

namespace subApplications::vozizidOru::gameObjects {

using events::FeedbackEvent;
using platform::events::Listener;

Board::Board(enum_::StatusObject* statusObject, utils::RandomStreamPtr random)
    : statusObject_(statusObject),
      random_(random ? std::move(random) : std::make_shared<utils::RandomStream>()),
      juggler_(&platform::anim::defaultJuggler()) {
    nodeController_ = std::make_shared<controllers::NodeController>(this);
    if (nods_.empty()) createCells();
    nodeController_->addEventListener(controllers::NodeController::SWAP_BACK_COMPLETE,
                                      Listener::bind(this, &Board::hideHighlights));
    nodeController_->addEventListener(events::CollapseEvent::COLLAPSE_COMPLETE,
                                      Listener::bind(this, &Board::hideHighlights));
}

Board::~Board() { cleanup(); }

void Board::createCells() {
    // Index 10 is column 2, row 1, so its upper neighbour is index 2 and its left one index 9.
    // Linking waits for a second pass, when every cell exists; along the top row and left column
    // getNodeAt gives null.
    nods_.reserve(static_cast<size_t>(total()));
    for (int i = 0; i < total(); ++i) {
        auto n = std::make_shared<Node>(this);
        n->setIndex(i);
        n->setRowIndex(getRowIndex(i));
        n->setColumnIndex(getColumnIndex(i));
        nods_.push_back(std::move(n));
    }
    for (auto& n : nods_) {
        n->topNeigborAnd(getNodeAt(n->columnIndex(), n->rowIndex() - 1));
        n->leftNeigborAnd(getNodeAt(n->columnIndex() - 1, n->rowIndex()));
    }
}

void Board::setJuggler(platform::anim::Juggler* juggler) {
    juggler_ = juggler ? juggler : &platform::anim::defaultJuggler();
}

void Board::createLevel(const gameStates::LevelPtr& level) {
    // Must come before the fill, because the random colour methods change nothing while level_ is
    // null.
    level_ = level;
    if (statusObject_) {
        statusObject_->setLevel(level);
        statusObject_->reset();
    }
    // Each cell is drawn again until it no longer completes a line, so a level does not open with
    // a ready match.
    for (auto& n : nods_) {
        setNodeRandomColorIndex(n.get());
        while (n->isCornerOfSet()) setNodeRandomColorIndex(n.get());
    }
    // Runs only after all colours are final, so colours rejected by the loop above are not built.
    for (auto& n : nods_) {
        n->setKind(Node::Kind::None, false);
        n->buildChildren();
    }
    selectedBeforeTouch_ = nullptr;
    deselect();
}

void Board::setNodeRandomColor(Node* node, const std::string& currentColorId) {
    if (!node || !level_) return;
    node->setColorId(level_->getRandomColorId(*random_, currentColorId));
}

void Board::setNodeRandomColorIndex(Node* node, int currentColorIndex) {
    if (!node || !level_) return;
    node->setColorIndex(level_->getRandomColorIndex(*random_, currentColorIndex));
}

void Board::setEnabled(bool on) { enabled_ = on; }

Node* Board::getNodeAt(int column, int row) const {
    // getIndex gives -1 off the board. The size check also covers the time when the list is still
    // being filled or is already emptied.
    const int i = getIndex(column, row);
    return i < 0 || i >= static_cast<int>(nods_.size()) ? nullptr : nods_[static_cast<size_t>(i)].get();
}

Node* Board::getNodeUnderMouse(double x, double y) const {
    // Cell centres lie at whole multiples of the pitch, so adding 0.5 and flooring picks the
    // nearest one: 1.4 pitches gives column 1, 1.5 gives column 2. At -0.6 pitches floor gives -1
    // and thus null, where a plain cast would give column 0.
    const double pitchX = enum_::Config::tileWidthPlusOffset, pitchY = enum_::Config::tileHeightPlusOffset;
    return getNodeAt(static_cast<int>(std::floor(x / pitchX + 0.5)), static_cast<int>(std::floor(y / pitchY + 0.5)));
}

void Board::touchBegan(Node* touched) {
    if (!enabled_) return;
    // Noted before selectNode can change the selection. A touch beside the atoms passes null and
    // leaves the selection as it was.
    selectedBeforeTouch_ = selected_;
    selectNode(touched);
    swipeX_ = swipeY_ = 0;
    swipeDone_ = 0;
}

// Adds up the small movements of one touch until one axis leads by more than 1 unit and exceeds
// TILE_SWIPE. Steps of (10, 3) and (12, 2) sum to (22, 5), which is horizontal as 22 > 6, and
// fires if 22 is above the threshold.
void Board::touchMoved(double dx, double dy) {
    if (!enabled_ || !selected_ || swipeDone_ != 0) return;
    swipeX_ += dx;
    swipeY_ += dy;
    const double ax = std::fabs(swipeX_), ay = std::fabs(swipeY_);
    const int swipe = enum_::Constants::TILE_SWIPE;
    if (ax > ay + 1) {
        if (ax > swipe) {
            const int dir = swipeX_ > 0 ? 1 : -1;
            // Set before selecting, so one touch makes at most one swipe. A swipe over the board's
            // edge finds null and is used up too, with the selection kept.
            swipeDone_ = 1;
            selectNode(getNodeAt(selected_->columnIndex() + dir, selected_->rowIndex()));
        }
    } else if (ay > ax + 1 && ay > swipe) {
        const int dir = swipeY_ > 0 ? 1 : -1;
        swipeDone_ = 1;
        selectNode(getNodeAt(selected_->columnIndex(), selected_->rowIndex() + dir));
    }
}

void Board::selectNode(Node* node) {
    if (!node) return;
    // The first atom, or one that does not touch the selected atom, becomes the new selection; the
    // selected atom itself is released; a neighbour starts a swap.
    if (!selected_ || (node != selected_ && !selected_->isNeigbour(node))) {
        if (selected_) selected_->setSelected(false);
        playSound("click1");
        selected_ = node;
        node->setSelected(true);
        showHighlight(1, node);
    } else if (node == selected_) {
        playSound("click2");
        deselect();
    } else {
        showHighlight(2, node);
        // Input is locked and the selection dropped before the engine starts, so a touch during
        // the swap cannot select or swap again. The first atom is kept in a local because
        // switchSpots still needs it.
        setEnabled(false);
        Node* first = selected_;
        selected_ = nullptr;
        nodeController_->switchSpots(first, node);
    }
}

void Board::deselect() {
    if (selectedBeforeTouch_ && selectedBeforeTouch_ != selected_) {
        selectedBeforeTouch_->setSelected(false);
        selectedBeforeTouch_ = nullptr;
    }
    if (selected_) selected_->setSelected(false);
    selected_ = nullptr;
    hideHighlight(1);
    hideHighlight(2);
}

void Board::showHighlight(int which, Node* at) {
    (which == 1 ? highlight1_ : highlight2_) = at->index();
    // The cell is recorded even when nobody listens, so highlightCell stays right without a view.
    if (hasEventListener(FeedbackEvent::SHOW_HIGHLIGHT))
        dispatchEvent(std::make_shared<FeedbackEvent>(FeedbackEvent::SHOW_HIGHLIGHT, "", 0, 0, which, at->index()));
}

void Board::hideHighlight(int which) {
    int& cell = which == 1 ? highlight1_ : highlight2_;
    // An already hidden frame sends nothing, so deselect and the controller's end events may both
    // ask for the same frame.
    if (cell < 0) return;
    cell = -1;
    if (hasEventListener(FeedbackEvent::HIDE_HIGHLIGHT))
        dispatchEvent(std::make_shared<FeedbackEvent>(FeedbackEvent::HIDE_HIGHLIGHT, "", 0, 0, which));
}

void Board::hideHighlights(platform::events::Event&) {
    hideHighlight(1);
    hideHighlight(2);
}

void Board::playSound(const char* id) {
    if (hasEventListener(FeedbackEvent::PLAY_SOUND))
        dispatchEvent(std::make_shared<FeedbackEvent>(FeedbackEvent::PLAY_SOUND, id));
}

void Board::showBanner(const std::string& text, double animationTime, double displayTime) {
    if (hasEventListener(FeedbackEvent::SHOW_BANNER))
        dispatchEvent(std::make_shared<FeedbackEvent>(FeedbackEvent::SHOW_BANNER, text, animationTime, displayTime));
}

void Board::feedback(const char* type) {
    if (hasEventListener(type)) dispatchEvent(std::make_shared<FeedbackEvent>(type));
}

// May run twice, once by call and once from the destructor: by then the controller is null and the
// cell list empty. The controller goes first, while the cells it works on still exist.
void Board::cleanup() {
    setEnabled(false);
    if (nodeController_) {
        nodeController_->removeEventListener(controllers::NodeController::SWAP_BACK_COMPLETE,
                                             Listener::bind(this, &Board::hideHighlights));
        nodeController_->removeEventListener(events::CollapseEvent::COLLAPSE_COMPLETE,
                                             Listener::bind(this, &Board::hideHighlights));
        nodeController_->cleanup();
        nodeController_.reset();
    }
    // These are plain pointers into nods_, so they are cleared before the cells go.
    selected_ = selectedBeforeTouch_ = nullptr;
    while (!nods_.empty()) {
        // Called explicitly because another holder of the shared pointer could keep the cell alive
        // after pop_back.
        nods_.back()->destroy();
        nods_.pop_back();
    }
}

}  // namespace subApplications::vozizidOru::gameObjects
