#pragma once
#include <memory>
#include <string>
#include <vector>

#include "subApplications/vozizidOru/utils/RandomStream.hpp"

namespace subApplications::vozizidOru::gameStates {

// One row of the level table.
class Level {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.subApplications.vozizidOru.gameStates::Level";

    Level() = default;
    Level(int level, int points, int timer, std::vector<std::string> types, int odds, int hintTime = 10);

    int level() const { return level_; }
    void setLevel(int v) { level_ = v; }
    int points() const { return points_; }
    void setPoints(int v) { points_ = v; }
    int timer() const { return timer_; }
    void setTimer(int v) { timer_ = v; }
    // The colour ids the level deals (read as linkages, written as types).
    const std::vector<std::string>& linkages() const { return types_; }
    void setTypes(std::vector<std::string> types);
    int odds() const { return odds_; }
    void setOdds(int v) { odds_ = v; }
    int hintTime() const { return hintTime_; }
    void setHintTime(int v) { hintTime_ = v; }

    // A colour id of the level's list; never currentColorId when that is in
    // the list. The index is drawn with uMath.random from 0 to n − 1, so the
    // first and last candidates are half as likely as the others.
    const std::string& getRandomColorId(utils::RandomStream& stream, const std::string& currentColorId = "") const;
    // The same on colour indices (COLOR_IDS); -1 for none.
    int getRandomColorIndex(utils::RandomStream& stream, int currentColorIndex = -1) const;

private:
    int level_ = 0, points_ = 0, timer_ = 0, odds_ = 0, hintTime_ = 10;
    std::vector<std::string> types_;
    std::vector<int> typeIndices_;
};

using LevelPtr = std::shared_ptr<Level>;

}  // namespace subApplications::vozizidOru::gameStates
