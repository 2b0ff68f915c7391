#pragma once
#include <memory>
#include <string>
#include <vector>

namespace subApplications::vozizidOru::gameObjects {
class Node;
}

namespace subApplications::vozizidOru::controllers {

// The move search over fixed patterns: the no-move check and the hint.
class HintController {
public:
    // A pattern: the line length L it makes, the pointing index p among the
    // taken atoms, and the shifts along the axis (0 the walk's atom, 1 / −1
    // its off-axis neighbour, GAP nothing).
    static constexpr int GAP = 99;
    struct Pattern {
        int length;
        int pointing;
        std::vector<int> shifts;
    };
    static const std::vector<Pattern>& fivePatterns();
    static const std::vector<Pattern>& fourPatterns();
    static const std::vector<Pattern>& threePatterns();

    virtual ~HintController() = default;

    // The atom to move for the best swap, or null: five, then four, then a
    // three-swap that takes a special atom, then the first plain three-swap.
    gameObjects::Node* findHints(const std::vector<gameObjects::Node*>& nodes);
    // True when any swap makes a line.
    bool simpleFindHasMove(const std::vector<gameObjects::Node*>& nodes) const;

    // One pattern at a start atom along an axis: the pointing atom, or null.
    // taken (when given) receives the taken atoms.
    static gameObjects::Node* match(const Pattern& pattern, gameObjects::Node* start, bool horizontal,
                                    gameObjects::Node** taken = nullptr);
    // The remembered plain three-moves of the last hint search ("p,a,b").
    const std::vector<std::string>& rememberedMoves() const { return remembered_; }

protected:
    std::vector<std::string> remembered_;
    std::vector<gameObjects::Node*> rememberedNodes_;
};

}  // namespace subApplications::vozizidOru::controllers
