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
    // pointing atom's cell index and the other two ("p,a,b").
    std::vector<std::string> rememberedMoves() const;

protected:
    // The searches read the board once into a padded grid of colours in
    // which every cell off the board holds a value of its own, so that a
    // pattern reaching outside never matches.
    static constexpr int STRIDE = 16;
    static constexpr int GRID = STRIDE * 14;
    struct Grid {
        int16_t colour[GRID];
        bool special[GRID];
        gameObjects::Node* node[GRID];
    };
    // A pattern laid along an axis: the grid offsets of the atoms it takes.
    struct Laid {
        int length, pointing;
        int offsets[5];
    };
    static const std::vector<Laid>& laid(int set);  // 5, 4 or 3
    static void read(const std::vector<gameObjects::Node*>& nodes, Grid& grid);
    static bool matches(const Grid& grid, const Laid& p, int at) {
        const int16_t c = grid.colour[at + p.offsets[0]];
        for (int i = 1; i < p.length; ++i)
            if (grid.colour[at + p.offsets[i]] != c) return false;
        return true;
    }

    struct Move {
        int pointing, a, b;
    };
    std::vector<Move> remembered_;
    mutable Grid grid_;
};

}  // namespace subApplications::vozizidOru::controllers
