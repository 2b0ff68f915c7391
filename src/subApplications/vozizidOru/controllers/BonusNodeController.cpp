/*
 * Settles the found lines of a turn. claim first gathers the special atoms in the lines and marks
 * the members for removal, then lets the specials set off others in waves, and last rewards each
 * line and turns the roots of long lines into new specials. That order keeps specials formed by a
 * claim out of its own chain reaction. The pool of free cells is refilled for a claim that holds
 * specials and shrinks with every random draw, while two work lists carry the specials still
 * waiting to go off.
 */
#include "subApplications/vozizidOru/controllers/BonusNodeController.hpp"

#include <algorithm>

#include "subApplications/vozizidOru/controllers/NodeController.hpp"
#include "subApplications/vozizidOru/enum/Config.hpp"
#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/enum/StatusObject.hpp"
#include "subApplications/vozizidOru/gameObjects/IBoard.hpp"
#include "subApplications/vozizidOru/gameObjects/Node.hpp"
#include "subApplications/vozizidOru/gameObjects/Group.hpp"
#include "subApplications/vozizidOru/utils/uMath.hpp"

namespace subApplications::vozizidOru::controllers {

using enum_::Config;
using enum_::Constants;
using gameObjects::Group;
using gameObjects::Node;

namespace {
// Indexed by popCounter_ - 1. The counter starts at 1 and stops at 3, so the third claim and those
// after it play the last entry.
constexpr const char* kPops[] = {"pop1", "pop2", "pop3"};
}

BonusNodeController::BonusNodeController(gameObjects::IBoard* board) : board_(board) {
    // Reserves space only; the pool stays empty, and random draws yield nothing, until reset fills
    // it.
    freeCells_.reserve(64);
}

void BonusNodeController::reset() {
    freeCells_.clear();
    const int total = board_ ? board_->total() : 64;
    for (int i = 0; i < total; ++i) freeCells_.push_back(i);
}

void BonusNodeController::getRandomTiles(std::vector<Node*>& list, int count) {
    // Asking for more than the pool holds gives what is left, and an empty pool gives nothing.
    count = std::min(count, static_cast<int>(freeCells_.size()));
    for (int i = 0; i < count; ++i) {
        const int last = static_cast<int>(freeCells_.size()) - 1;
        const int at = static_cast<int>(utils::uMath::random(0, last, board_->random()));
        const int index = freeCells_[static_cast<size_t>(at)];
        // A drawn cell leaves the pool, so no later draw, in this wave or a following one, can
        // pick it again before the next reset.
        freeCells_.erase(freeCells_.begin() + at);
        list.push_back(board_->node(index));
    }
}

void BonusNodeController::getAllSameColour(std::vector<Node*>& list, int colorIndex) {
    for (auto& n : board_->nods())
        if (n->colorIndex() == colorIndex && !n->isInGroup) list.push_back(n.get());
}

enum_::TurnKind BonusNodeController::claim(const std::vector<Group*>& lines) {
    bonusList_.clear();
    unstableList_.clear();
    for (Group* g : lines) {
        g->populateUnstableAndBonusNodes(unstableList_, bonusList_);
        g->markMembersToRemoveEliminate();
    }
    const bool heldUnstable = !unstableList_.empty();
    const bool heldBonus = !bonusList_.empty();
    if (heldUnstable || heldBonus) {
        // The pool is rebuilt and the lines' own cells taken out, so random draws fall on atoms
        // outside the lines. Without specials no draw happens and the work is skipped.
        reset();
        for (Group* g : lines)
            for (Node* m : g->members())
                freeCells_.erase(std::remove(freeCells_.begin(), freeCells_.end(), m->index()), freeCells_.end());
        chainReaction();
    }
    auto* status = board_->statusObject();
    auto kind = enum_::TurnKind::None;
    for (Group* g : lines) {
        if (status) status->applyRewardForChain(g->length());
        Node* root = g->rootNode();
        auto formed = enum_::TurnKind::None;
        if (g->length() >= Constants::BONUS_CHAIN_LENGTH) {
            // The root was marked for removal with its line above; clearing the mark keeps it on
            // the board to become the new special.
            root->setToRemove(false);
            root->setKind(Node::Kind::BonusFive, true);
            board_->playSound("bonusForm");
            board_->showBanner(Constants::TEXT_5_ATOM_BONUS);
            formed = enum_::TurnKind::Bonus;
        } else if (g->length() == Constants::UNSTABLE_CHAIN_LENGTH) {
            root->setToRemove(false);
            // A root that is already BonusFive, for instance from a longer line handled earlier in
            // this loop, is not lowered to BonusFour, and this line then adds nothing to the
            // returned kind.
            if (root->kind() != Node::Kind::BonusFive) {
                root->setKind(Node::Kind::BonusFour, true);
                board_->playSound("unstableForm");
                board_->showBanner(Constants::TEXT_4_ATOM_BONUS);
                formed = enum_::TurnKind::Unstable;
            }
        }
        kind = NodeController::mergeKind(kind, formed);
    }
    board_->playSound(kPops[popCounter_ - 1]);
    popCounter_ = std::min(popCounter_ + 1, 3);
    if (heldUnstable) board_->playSound("unstableUse");
    if (heldBonus) board_->playSound("bonusUse");
    return kind;
}

void BonusNodeController::chainReaction() {
    int B = 0, U = 0, S = 0, D = 0;
    // Lives across all waves, so a colour is swept at most once. Together with the shrinking pool
    // this guarantees that the loop below ends.
    bool swept[Constants::COLOR_COUNT] = {};
    const bool device = board_->onDevice();
    auto* status = board_->statusObject();
    // One pass is one wave: the waiting specials are used up and gather their victims, then the
    // specials among those victims are queued for the next pass.
    while (!unstableList_.empty() || !bonusList_.empty()) {
        swept_.clear();
        drawn_.clear();
        B += static_cast<int>(bonusList_.size());
        U += static_cast<int>(unstableList_.size());
        while (!bonusList_.empty()) {
            Node* n = bonusList_.back();
            bonusList_.pop_back();
            n->setRemoval(Node::Removal::Explode);
            const auto action = n->drawAction();
            // On a device a Gift atom acts like Shatter and clears its colour; elsewhere it goes
            // to the gift branch below. A negative colour, or one already swept, adds no atoms.
            if (action == enum_::BonusAction::Shatter || (action == enum_::BonusAction::Gift && device)) {
                const int c = n->colorIndex();
                if (c >= 0 && !swept[c]) {
                    getAllSameColour(swept_, c);
                    swept[c] = true;
                }
            } else if (action == enum_::BonusAction::Cash) {
                if (status) status->addCashBonus();
                board_->showBanner(Constants::TEXT_CASH_BONUS, 2, 1);
            } else {
                if (status) status->addGiftBonus();
                board_->showBanner(Constants::TEXT_GIFT_BONUS, 2, 1);
            }
        }
        while (!unstableList_.empty()) {
            // Only the number of unstable atoms matters here: each draws Config::totalAtomsClear
            // cells, or as many as remain.
            unstableList_.pop_back();
            getRandomTiles(drawn_, Config::totalAtomsClear);
        }
        S += static_cast<int>(swept_.size());
        D += static_cast<int>(drawn_.size());
        // Walked backwards because the queues are emptied from the back: for swept bonuses a, b
        // the pushes are b, a, so a goes off first. Drawn specials are pushed after swept ones and
        // therefore go off before them.
        for (auto it = swept_.rbegin(); it != swept_.rend(); ++it) {
            Node* n = *it;
            n->setRemoval(Node::Removal::Explode);
            if (n->kind() == Node::Kind::BonusFour) unstableList_.push_back(n);
            else if (n->kind() == Node::Kind::BonusFive) bonusList_.push_back(n);
        }
        for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it) {
            Node* n = *it;
            n->setRemoval(Node::Removal::Shrink);
            if (n->kind() == Node::Kind::BonusFour) unstableList_.push_back(n);
            else if (n->kind() == Node::Kind::BonusFive) bonusList_.push_back(n);
        }
    }
    if (status) {
        // Used specials and their victims are paid together: one Shatter bonus that sweeps six
        // plain atoms gives B + S = 7. A special hit by a wave counts as a victim in S or D and
        // again in B or U once it goes off.
        status->getUnstablePoints(U + D);
        status->getBonusPoints(B + S);
    }
}

void BonusNodeController::cleanup() {
    swept_.clear();
    drawn_.clear();
    // claim and the tile pickers need the board, so they must not be called after this; reset
    // falls back to 64 cells.
    board_ = nullptr;
}

}  // namespace subApplications::vozizidOru::controllers
