#pragma once
#include <string>
#include <vector>

namespace subApplications::vozizidOru::gameObjects {

class Node;

// A straight run of same-coloured atoms grown from a root atom: the root
// first, then the run in the first direction (LEFT for a horizontal line,
// BOTTOM for a vertical one) going outward, then the second (RIGHT, TOP).
class Group {
public:
    static constexpr const char* HORIZONTAL = "HORIZONTAL";
    static constexpr const char* VERTICAL = "VERTICAL";

    Group() { members_.reserve(8); }

    // Grows the line from root; a missing or already visited root leaves
    // it empty.
    void populate(Node* root, const std::string& type);
    // The same with the direction as a flag.
    void grow(Node* root, bool horizontal);
    void markMembersVisitedByType();
    // Appends each BONUS_FOUR member to unstable and each BONUS_FIVE member
    // to bonus, each only once.
    void populateUnstableAndBonusNodes(std::vector<Node*>& unstableList, std::vector<Node*>& bonusList) const;
    // Marks every member "eliminate"; a line of 4 or more leaves its root
    // without animation.
    void markMembersToRemoveEliminate();

    int length() const { return static_cast<int>(members_.size()); }
    Node* rootNode() const { return root_; }
    const std::string& colorId() const;
    int colorIndex() const { return color_; }
    const char* type() const { return horizontal_ ? HORIZONTAL : VERTICAL; }
    bool isHorizontal() const { return horizontal_; }
    Node* getMemberAt(int index) const;
    const std::vector<Node*>& members() const { return members_; }
    void reset() {
        members_.clear();
        root_ = nullptr;
    }

private:
    void extend(Node* from, int direction);

    std::vector<Node*> members_;
    Node* root_ = nullptr;
    int color_ = -1;
    bool horizontal_ = true;
};

}  // namespace subApplications::vozizidOru::gameObjects
