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

bool HintController::simpleFindHasMove(const std::vector<Node*>& nodes) const {
    const auto& threes = threePatterns();
    for (Node* n : nodes)
        for (const auto& p : threes)
            if (match(p, n, true) || match(p, n, false)) return true;
    return false;
}

Node* HintController::findHints(const std::vector<Node*>& nodes) {
    remembered_.clear();
    rememberedNodes_.clear();
    for (const auto* set : {&fivePatterns(), &fourPatterns()})
        for (Node* n : nodes)
            for (const auto& p : *set)
                for (bool horizontal : {true, false})
                    if (Node* hit = match(p, n, horizontal)) return hit;
    Node* taken[8];
    for (Node* n : nodes)
        for (const auto& p : threePatterns())
            for (bool horizontal : {true, false}) {
                Node* hit = match(p, n, horizontal, taken);
                if (!hit) continue;
                bool special = false;
                for (int i = 0; i < p.length; ++i) special = special || taken[i]->isBonus();
                if (special) return hit;
                std::string text = std::to_string(hit->index());
                for (int i = 0; i < p.length; ++i)
                    if (taken[i] != hit) text += "," + std::to_string(taken[i]->index());
                remembered_.push_back(std::move(text));
                rememberedNodes_.push_back(hit);
            }
    return rememberedNodes_.empty() ? nullptr : rememberedNodes_.front();
}

}  // namespace subApplications::vozizidOru::controllers
