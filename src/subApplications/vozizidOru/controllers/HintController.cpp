#include "subApplications/vozizidOru/controllers/HintController.hpp"

#include "subApplications/vozizidOru/gameObjects/Node.hpp"

namespace subApplications::vozizidOru::controllers {

using gameObjects::Node;

const std::vector<HintController::Pattern>& HintController::fivePatterns() {
    static const std::vector<Pattern> p = {{5, 2, {0, 0, 1, 0, 0}}, {5, 2, {0, 0, -1, 0, 0}}};
    return p;
}

const std::vector<HintController::Pattern>& HintController::fourPatterns() {
    static const std::vector<Pattern> p = {
        {4, 1, {0, 1, 0, 0}}, {4, 2, {0, 0, 1, 0}}, {4, 1, {0, -1, 0, 0}}, {4, 2, {0, 0, -1, 0}}};
    return p;
}

const std::vector<HintController::Pattern>& HintController::threePatterns() {
    static const std::vector<Pattern> p = {{3, 1, {0, 1, 0}},       {3, 2, {0, 0, 1}},      {3, 0, {0, 1, 1}},
                                           {3, 1, {0, -1, 0}},      {3, 2, {0, 0, -1}},     {3, 0, {0, -1, -1}},
                                           {3, 0, {0, GAP, 0, 0}}, {3, 2, {0, 0, GAP, 0}}};
    return p;
}

Node* HintController::match(const Pattern& pattern, Node* start, bool horizontal, Node** taken) {
    Node* got[8];
    int count = 0;
    Node* walk = start;
    const size_t steps = pattern.shifts.size();
    for (size_t i = 0; i < steps; ++i) {
        if (i > 0) walk = horizontal ? walk->right() : walk->bottom();
        if (!walk) return nullptr;
        const int shift = pattern.shifts[i];
        Node* take = nullptr;
        if (shift == 0) take = walk;
        else if (shift == 1) take = horizontal ? walk->bottom() : walk->right();
        else if (shift == -1) take = horizontal ? walk->top() : walk->left();
        if (take) {
            if (count == pattern.length) return nullptr;
            got[count++] = take;
        }
    }
    if (count != pattern.length) return nullptr;
    for (int i = 0; i + 1 < count; ++i)
        if (!got[i]->hasSameColor(got[i + 1])) return nullptr;
    if (taken)
        for (int i = 0; i < count; ++i) taken[i] = got[i];
    return got[pattern.pointing];
}

namespace {
// Grid position of a board cell: one column of margin on the left, one row
// above, four to the right and below for the longest walk.
constexpr int gridAt(int column, int row) { return (row + 1) * 16 + (column + 1); }
}  // namespace

const std::vector<HintController::Laid>& HintController::laid(int set) {
    static const auto build = [](const std::vector<Pattern>& patterns) {
        std::vector<Laid> out;
        for (const auto& p : patterns)
            for (bool horizontal : {true, false}) {
                Laid l{p.length, p.pointing, {}};
                int k = 0;
                for (size_t i = 0; i < p.shifts.size(); ++i) {
                    const int along = static_cast<int>(i), shift = p.shifts[i];
                    if (shift == GAP) continue;
                    const int c = horizontal ? along : shift, r = horizontal ? shift : along;
                    l.offsets[k++] = r * STRIDE + c;
                }
                out.push_back(l);
            }
        return out;
    };
    static const std::vector<Laid> fives = build(fivePatterns());
    static const std::vector<Laid> fours = build(fourPatterns());
    static const std::vector<Laid> threes = build(threePatterns());
    return set == 5 ? fives : set == 4 ? fours : threes;
}

void HintController::read(const std::vector<Node*>& nodes, Grid& grid) {
    for (int i = 0; i < GRID; ++i) {
        grid.colour[i] = static_cast<int16_t>(1000 + i);
        grid.special[i] = false;
        grid.node[i] = nullptr;
    }
    for (Node* n : nodes) {
        const int c = n->columnIndex(), r = n->rowIndex();
        if (c < 0 || c > 7 || r < 0 || r > 7) continue;
        const int at = gridAt(c, r);
        // No colour yet: a value of its own, like a cell off the board.
        grid.colour[at] = static_cast<int16_t>(n->colorIndex() < 0 ? 1000 + at : n->colorIndex());
        grid.special[at] = n->isBonus();
        grid.node[at] = n;
    }
}

bool HintController::simpleFindHasMove(const std::vector<Node*>& nodes) const {
    auto& grid = grid_;
    read(nodes, grid);
    const auto& threes = laid(3);
    for (Node* n : nodes) {
        if (!n) continue;
        const int at = gridAt(n->columnIndex(), n->rowIndex());
        for (const auto& p : threes)
            if (matches(grid, p, at)) return true;
    }
    return false;
}

Node* HintController::findHints(const std::vector<Node*>& nodes) {
    remembered_.clear();
    read(nodes, grid_);
    for (int set : {5, 4})
        for (Node* n : nodes) {
            const int at = gridAt(n->columnIndex(), n->rowIndex());
            for (const auto& p : laid(set))
                if (matches(grid_, p, at)) return grid_.node[at + p.offsets[p.pointing]];
        }
    for (Node* n : nodes) {
        const int at = gridAt(n->columnIndex(), n->rowIndex());
        for (const auto& p : laid(3)) {
            if (!matches(grid_, p, at)) continue;
            const int o0 = at + p.offsets[0], o1 = at + p.offsets[1], o2 = at + p.offsets[2];
            const int pointing = at + p.offsets[p.pointing];
            if (grid_.special[o0] || grid_.special[o1] || grid_.special[o2]) return grid_.node[pointing];
            Move m{pointing, -1, -1};
            for (int o : {o0, o1, o2})
                if (o != pointing) (m.a < 0 ? m.a : m.b) = o;
            remembered_.push_back(m);
        }
    }
    return remembered_.empty() ? nullptr : grid_.node[remembered_.front().pointing];
}

std::vector<std::string> HintController::rememberedMoves() const {
    std::vector<std::string> out;
    for (const auto& m : remembered_)
        out.push_back(std::to_string(grid_.node[m.pointing]->index()) + "," +
                      std::to_string(grid_.node[m.a]->index()) + "," + std::to_string(grid_.node[m.b]->index()));
    return out;
}

}  // namespace subApplications::vozizidOru::controllers
