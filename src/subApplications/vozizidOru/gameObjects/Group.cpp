/*
 * Collects a straight run of equally coloured cells around a root and marks it for removal. grow()
 * follows the Node links outward on both sides and fills the member list that the other methods
 * read, so it has to run first. The visited flags live on the Nodes, one per axis, so a cell
 * already taken by a horizontal run can still join a vertical one.
 */
#include "subApplications/vozizidOru/gameObjects/Group.hpp"

#include <algorithm>

#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/gameObjects/Node.hpp"

namespace subApplications::vozizidOru::gameObjects {

namespace {
enum Direction { Left, Right, Bottom, Top };
Node* step(Node* n, int d) {
    switch (d) {
        case Left: return n->left();
        case Right: return n->right();
        case Bottom: return n->bottom();
        default: return n->top();
    }
}
}  // namespace

void Group::populate(Node* root, const std::string& type) { grow(root, type == HORIZONTAL); }

// A refused root still replaces root_, while color_ and horizontal_ keep the values of the last
// growth that went through.
void Group::grow(Node* root, bool horizontal) {
    members_.clear();
    root_ = root;
    if (!root) return;
    if (horizontal ? root->visitedX : root->visitedY) return;
    horizontal_ = horizontal;
    color_ = root->colorIndex();
    members_.push_back(root);
    extend(root, horizontal ? Left : Bottom);
    extend(root, horizontal ? Right : Top);
}

// Compares each cell with the one before it and stops at the first mismatch. With the root at
// column 2 of five equal cells, a horizontal run is stored as columns 2, 1, 0, 3, 4.
void Group::extend(Node* from, int direction) {
    for (Node* at = from;;) {
        Node* next = step(at, direction);
        if (!next || !at->matches(next) || (horizontal_ ? next->visitedX : next->visitedY)) return;
        members_.push_back(next);
        at = next;
    }
}

void Group::markMembersVisitedByType() {
    for (Node* n : members_) (horizontal_ ? n->visitedX : n->visitedY) = true;
}

void Group::populateUnstableAndBonusNodes(std::vector<Node*>& unstableList, std::vector<Node*>& bonusList) const {
    for (Node* n : members_) {
        if (n->kind() == Node::Kind::None) continue;
        auto& list = n->kind() == Node::Kind::BonusFour ? unstableList : bonusList;
        if (std::find(list.begin(), list.end(), n) == list.end()) list.push_back(n);
    }
}

void Group::markMembersToRemoveEliminate() {
    for (Node* n : members_) n->setRemoval(Node::Removal::Eliminate);
    // Has to follow the loop, because it overrides the type just given to the root. setRemoval()
    // still leaves the root's toRemove flag set.
    if (length() >= 4 && root_) root_->setRemoval(Node::Removal::None);
}

const std::string& Group::colorId() const {
    static const std::string none;
    return color_ < 0 ? none : enum_::Constants::COLOR_IDS[static_cast<size_t>(color_)];
}

Node* Group::getMemberAt(int index) const {
    return index < 0 || index >= length() ? nullptr : members_[static_cast<size_t>(index)];
}

}  // namespace subApplications::vozizidOru::gameObjects
