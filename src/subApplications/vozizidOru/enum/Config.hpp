#pragma once
#include <string>
#include <vector>

#include "subApplications/vozizidOru/utils/RandomStream.hpp"

namespace subApplications::vozizidOru::enum_ {

// The game's static settings.
struct Config {
    static inline bool isDevice = false;
    static inline bool hasTopToolBar = true;
    static inline int toolBarHeight = 0;
    static inline int toolBarWidth = 0;
    static inline int tileWidthPlusOffset = 59;
    static inline int tileHeightPlusOffset = 59;
    static inline int boardOffsetX = 26;
    static inline int boardOffsetY = 16;
    static inline int totalAtomsClear = 5;
    static inline int jitterDelay = 1;
    static inline int jitterDiameter = 3;
    static inline double jitterLower = -1.5;
    static inline double jitterHigh = 1.5;

    // Not read in play.
    static inline int backgroundX = 0;
    static inline int backgroundY = 0;
    static inline int rowDelayIncrement = 2;
    static inline double collaspeGravity = 3;
    static inline double swapGravity = 1.2;
    static inline int chainLength = 3;
    static inline int unstableChainLength = 4;
    static inline int bonusChainLength = 5;
    static inline int processCount = 0;
    static inline int collapseTotal = 0;
    static inline int collapseCount = 0;
    static inline int shrinkTotal = 0;
    static inline int shrinkCount = 0;
    static inline int bonusTextDelay = 30;
    static inline int noMovesTextDelay = 90;
    static inline int shrinkRate = -3;
    static inline int dropDelay = 12;
    static inline int endLevelDelay = 48;
    static inline bool endGame = false;
    static inline std::vector<std::string> processList;

    // A bonus atom's action: r = truncate(random × 10000); r ≥ 9975 "BG",
    // else r ≥ 5500 "BC", else "BS".
    static const char* getBonusAction(utils::RandomStream& stream);

    Config() = delete;
};

}  // namespace subApplications::vozizidOru::enum_
