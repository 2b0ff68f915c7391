#pragma once
#include <cstdint>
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

    HintController();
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
    // The remembered plain three-moves of the last hint search, each the
    // pointing atom's cell index and the other two ("p,a,b"), in the order
    // the search met them.
    std::vector<std::string> rememberedMoves() const;

protected:
    // The searches read the board once into one 64-bit mask per colour
    // (bit = cell index) and test a pattern at every start cell at once.
    struct Laid {
        int length, pointing;
        int offsets[5];   // cell-index offsets of the taken atoms from the start
        uint64_t starts;  // start cells from which the whole pattern lies on the board
    };
    static const std::vector<Laid>& laid(int set);  // 5, 4 or 3
    void read(const std::vector<gameObjects::Node*>& nodes) const;
    // Start cells where the pattern takes atoms of one colour.
    uint64_t matches(const Laid& p) const;
    // The first match in search order (cell, then pattern, then axis)
    // among masks[j] of the set's patterns; -1 when none.
    static int first(const std::vector<Laid>& set, const uint64_t* masks, int* which);

    mutable uint64_t colours_[8] = {};
    mutable uint64_t special_ = 0;
    mutable gameObjects::Node* cells_[64] = {};
    uint64_t threeMatches_[16] = {};
    uint64_t threeSpecial_[16] = {};
};

}  // namespace subApplications::vozizidOru::controllers
