/*
 * Searches the board for swaps that would make a line, using small patterns of same-coloured atoms
 * of which one has to move. The patterns are turned once into cell offsets for both axes, and a
 * search reads the nodes into bit masks, so one shift per taken atom tests all 64 start cells
 * together. Shared ordering by cell and then by pattern decides which match becomes the hint and
 * in what order moves are listed. A separate matcher checks a single pattern by walking from node
 * to node. Hint searches leave their three-atom masks behind for the list of remembered moves.
 */
#include "subApplications/vozizidOru/controllers/HintController.hpp"

#include "subApplications/vozizidOru/gameObjects/Node.hpp"

#include <algorithm>

namespace subApplications::vozizidOru::controllers {

using gameObjects::Node;

const std::vector<HintController::Pattern>& HintController::fivePatterns() {
    // In {0, 0, 1, 0, 0} the third atom lies one cell off the line; pointing 2 names it as the
    // atom to move, and stepping in completes five.
    static const std::vector<Pattern> p = {{5, 2, {0, 0, 1, 0, 0}}, {5, 2, {0, 0, -1, 0, 0}}};
    return p;
}

const std::vector<HintController::Pattern>& HintController::fourPatterns() {
    static const std::vector<Pattern> p = {
        {4, 1, {0, 1, 0, 0}}, {4, 2, {0, 0, 1, 0}}, {4, 1, {0, -1, 0, 0}}, {4, 2, {0, 0, -1, 0}}};
    return p;
}

const std::vector<HintController::Pattern>& HintController::threePatterns() {
    // pointing counts taken atoms, not steps: in {0, 0, GAP, 0} the atoms taken are at steps 0, 1
    // and 3, so pointing 2 is the one at step 3, which moves into the gap.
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
        // The walk must stay on the board even over a GAP step.
        if (!walk) return nullptr;
        const int shift = pattern.shifts[i];
        Node* take = nullptr;
        if (shift == 0) take = walk;
        else if (shift == 1) take = horizontal ? walk->bottom() : walk->right();
        else if (shift == -1) take = horizontal ? walk->top() : walk->left();
        // GAP matches no branch above and takes nothing. A missing off-axis neighbour also leaves
        // take null, and the count then falls short of the length and fails the match.
        if (take) {
            if (count == pattern.length) return nullptr;
            got[count++] = take;
        }
    }
    if (count != pattern.length) return nullptr;
    // Comparing neighbours in the list is enough, as equality carries along the chain.
    for (int i = 0; i + 1 < count; ++i)
        if (!got[i]->hasSameColor(got[i + 1])) return nullptr;
    // Written on success alone; the caller's array needs room for pattern.length atoms.
    if (taken)
        for (int i = 0; i < count; ++i) taken[i] = got[i];
    return got[pattern.pointing];
}

namespace {
// Bit s of the result is bit s + offset of the mask, so it says whether the cell at that offset
// from start s is set. Offsets are negative for shifts up or left, for example -7 for one row up
// and one column right.
uint64_t shifted(uint64_t mask, int offset) { return offset >= 0 ? mask >> offset : mask << -offset; }
// The result is undefined for 0, so callers must rule out an empty mask first.
int lowest(uint64_t m) { return __builtin_ctzll(m); }
}  // namespace

const std::vector<HintController::Laid>& HintController::laid(int set) {
    static const auto build = [](const std::vector<Pattern>& patterns) {
        std::vector<Laid> out;
        for (const auto& p : patterns)
            for (bool horizontal : {true, false}) {
                Laid l{p.length, p.pointing, {}, 0};
                int k = 0;
                for (size_t i = 0; i < p.shifts.size(); ++i) {
                    const int along = static_cast<int>(i), shift = p.shifts[i];
                    if (shift == GAP) continue;
                    const int dc = horizontal ? along : shift, dr = horizontal ? shift : along;
                    // For {0, 0, 1} the offsets are 0, 1, 10 horizontally and 0, 8, 17 vertically.
                    l.offsets[k++] = dr * 8 + dc;
                }
                // The walk and every taken atom must stay on the board.
                for (int cell = 0; cell < 64; ++cell) {
                    const int c = cell % 8, r = cell / 8;
                    bool on = true;
                    for (size_t i = 0; i < p.shifts.size() && on; ++i) {
                        const int along = static_cast<int>(i);
                        const int wc = horizontal ? c + along : c, wr = horizontal ? r : r + along;
                        on = wc >= 0 && wc < 8 && wr >= 0 && wr < 8;
                        const int shift = p.shifts[i];
                        if (on && shift != GAP && shift != 0) {
                            const int tc = horizontal ? wc : wc + shift, tr = horizontal ? wr + shift : wr;
                            on = tc >= 0 && tc < 8 && tr >= 0 && tr < 8;
                        }
                    }
                    if (on) l.starts |= uint64_t{1} << cell;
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

HintController::HintController() = default;

void HintController::read(const std::vector<Node*>& nodes) const {
    for (auto& m : colours_) m = 0;
    special_ = 0;
    for (auto& c : cells_) c = nullptr;
    for (Node* n : nodes) {
        const int c = n->columnIndex(), r = n->rowIndex();
        // Nodes outside the 8 × 8 board are ignored, since their cell would index past the arrays.
        if (c < 0 || c > 7 || r < 0 || r > 7) continue;
        const int cell = r * 8 + c;
        cells_[cell] = n;
        // A node without a colour sets no bit and so can match no pattern; its cell is still
        // recorded. Colour indexes must stay below 8, the size of colours_.
        if (n->colorIndex() >= 0) colours_[n->colorIndex()] |= uint64_t{1} << cell;
        if (n->isBonus()) special_ |= uint64_t{1} << cell;
    }
}

uint64_t HintController::matches(const Laid& p) const {
    uint64_t any = 0;
    for (uint64_t colour : colours_) {
        if (!colour) continue;
        uint64_t m = p.starts;
        // A start survives only if every taken cell has this colour. With offsets 0, 1, 10, start
        // 0 remains when cells 0, 1 and 10 all have their bit set.
        for (int i = 0; i < p.length && m; ++i) m &= shifted(colour, p.offsets[i]);
        any |= m;
    }
    return any;
}

int HintController::first(const std::vector<Laid>& set, const uint64_t* masks, int* which) {
    uint64_t all = 0;
    for (size_t j = 0; j < set.size(); ++j) all |= masks[j];
    if (!all) return -1;
    // The lowest cell over all patterns comes first, and only then the earliest pattern matching
    // there, so an early pattern with a later cell does not win.
    const int cell = lowest(all);
    for (size_t j = 0; j < set.size(); ++j)
        if (masks[j] >> cell & 1) {
            *which = static_cast<int>(j);
            break;
        }
    return cell;
}

bool HintController::simpleFindHasMove(const std::vector<Node*>& nodes) const {
    read(nodes);
    // Threes suffice: each four- and five-pattern contains a three-pattern, as {0, 0, 1, 0, 0}
    // contains {0, 0, 1}.
    for (const auto& p : laid(3))
        if (matches(p)) return true;
    return false;
}

Node* HintController::findHints(const std::vector<Node*>& nodes) {
    read(nodes);
    // Cleared up front so that an early return with a five or a four leaves no moves from a
    // previous search to be listed.
    for (auto& m : threeMatches_) m = 0;
    for (auto& m : threeSpecial_) m = 0;
    uint64_t masks[16];
    for (int size : {5, 4}) {
        const auto& set = laid(size);
        for (size_t j = 0; j < set.size(); ++j) masks[j] = matches(set[j]);
        int which = 0;
        const int start = first(set, masks, &which);
        // The start cell plus the offset of the pointing atom is the atom to move. Horizontal {0,
        // 0, 1, 0, 0} from cell 0 has offsets 0, 1, 10, 3, 4, so the hint is cell 10, which moves
        // up into cell 2.
        if (start >= 0) return cells_[start + set[static_cast<size_t>(which)].offsets[set[static_cast<size_t>(which)].pointing]];
    }
    const auto& threes = laid(3);
    for (size_t j = 0; j < threes.size(); ++j) {
        const Laid& p = threes[j];
        threeMatches_[j] = matches(p);
        uint64_t sp = 0;
        // Collects the starts where at least one taken atom is special. Bits that wrapped round an
        // edge vanish in the next step, because threeMatches_ holds valid starts only.
        for (int i = 0; i < p.length; ++i) sp |= shifted(special_, p.offsets[i]);
        threeSpecial_[j] = threeMatches_[j] & sp;
    }
    int which = 0;
    // A special match anywhere on the board beats a plain one, even one at a lower cell.
    int start = first(threes, threeSpecial_, &which);
    if (start < 0) start = first(threes, threeMatches_, &which);
    if (start < 0) return nullptr;
    const Laid& p = threes[static_cast<size_t>(which)];
    return cells_[start + p.offsets[p.pointing]];
}

std::vector<std::string> HintController::rememberedMoves() const {
    std::vector<std::string> out;
    const auto& threes = laid(3);
    // Follows the same cell-then-pattern order as first. The masks come from the last findHints
    // but cells_ from the last read, which simpleFindHasMove also refills, so call this while the
    // board is unchanged and its nodes are alive.
    for (int cell = 0; cell < 64; ++cell)
        for (size_t j = 0; j < threes.size(); ++j) {
            if (!(threeMatches_[j] >> cell & 1)) continue;
            if (threeSpecial_[j] >> cell & 1) return out;  // the search stopped here
            const Laid& p = threes[j];
            std::string text = std::to_string(cells_[cell + p.offsets[p.pointing]]->index());
            for (int i = 0; i < p.length; ++i)
                if (i != p.pointing) text += "," + std::to_string(cells_[cell + p.offsets[i]]->index());
            out.push_back(std::move(text));
        }
    return out;
}

}  // namespace subApplications::vozizidOru::controllers
