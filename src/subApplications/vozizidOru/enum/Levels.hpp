#pragma once
#include <vector>

#include "subApplications/vozizidOru/gameStates/Level.hpp"

namespace subApplications::vozizidOru::enum_ {

// The level table: ten rows; levels past 10 use row 10 with a target that
// grows by 300 a level.
class Levels {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.subApplications.vozizidOru.enum::Levels";
    static constexpr int ROW_COUNT = 10;

    Levels();

    // The row for the level id (from 0) at index min(levelId, 9), its
    // number set to levelId + 1 and its target set for that number.
    gameStates::LevelPtr incrementLevel(int levelId);
    // The row at index min(levelId, 9) as it stands.
    gameStates::LevelPtr getLevel(int levelId) const;

    // The target of a level number.
    static int targetFor(int levelNumber);

private:
    std::vector<gameStates::LevelPtr> rows_;
};

}  // namespace subApplications::vozizidOru::enum_
