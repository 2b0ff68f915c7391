/*
 * Builds ten shared Level objects from a constant table and computes targets beyond it. Ids count
 * from 0, level numbers from 1.
 */
#include "subApplications/vozizidOru/enum/Levels.hpp"

#include <algorithm>
#include <iterator>

#include "subApplications/vozizidOru/enum/Constants.hpp"

namespace subApplications::vozizidOru::enum_ {

namespace {
// n must not exceed COLOR_COUNT, or the range runs past the array.
std::vector<std::string> firstColors(int n) {
    return {Constants::COLOR_IDS.begin(), std::next(Constants::COLOR_IDS.begin(), n)};
}
struct Row {
    int points, timer, colours, odds;
};
constexpr Row kRows[Levels::ROW_COUNT] = {{300, 90, 6, 0},  {475, 80, 6, 0},  {650, 70, 6, 0},  {825, 60, 6, 1},
                                          {1000, 90, 7, 1}, {1175, 85, 7, 1}, {1350, 80, 7, 2}, {1525, 75, 7, 2},
                                          {1700, 100, 8, 2}, {1875, 90, 8, 3}};
}  // namespace

Levels::Levels() {
    for (int i = 0; i < ROW_COUNT; ++i) {
        const Row& r = kRows[i];
        rows_.push_back(std::make_shared<gameStates::Level>(i + 1, r.points, r.timer, firstColors(r.colours), r.odds));
    }
}

int Levels::targetFor(int levelNumber) {
    if (levelNumber <= ROW_COUNT) return kRows[std::max(levelNumber, 1) - 1].points;
    // Level 12 needs 1875 + 300 * 2 = 2475 points.
    return kRows[ROW_COUNT - 1].points + 300 * (levelNumber - ROW_COUNT);
}

gameStates::LevelPtr Levels::incrementLevel(int levelId) {
    auto row = getLevel(levelId);
    // Changes the shared row itself. Ids from 9 up all use the last row, so a pointer kept from an
    // earlier level changes with it.
    row->setLevel(levelId + 1);
    row->setPoints(targetFor(levelId + 1));
    return row;
}

gameStates::LevelPtr Levels::getLevel(int levelId) const {
    return rows_[static_cast<size_t>(std::clamp(levelId, 0, ROW_COUNT - 1))];
}

}  // namespace subApplications::vozizidOru::enum_
