#pragma once
#include <string>
#include <vector>

#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/utils/RandomStream.hpp"

namespace subApplications::vozizidOru::enum_ {

// The game's static settings. What the game sets as it starts (the device
// flag, the top bar and its size) is set once by userInit and the top bar;
// the rest are constants, the board's from Constants.
struct Config {
    static inline bool isDevice = false;
    static inline bool hasTopToolBar = true;
    static inline int toolBarHeight = 0;
    static inline int toolBarWidth = 0;
    static constexpr int tileWidthPlusOffset = Constants::TILE_SIZE_WITH_OFFSET;
    static constexpr int tileHeightPlusOffset = Constants::TILE_SIZE_WITH_OFFSET;
    static constexpr int boardOffsetX = Constants::TILE_OFFSET_LEFT;
    static constexpr int boardOffsetY = Constants::TILE_OFFSET_TOP;
    static constexpr int totalAtomsClear = 5;
    static constexpr int jitterDelay = 1;
    static constexpr int jitterDiameter = 3;
    static constexpr double jitterLower = -jitterDiameter / 2.0;
    static constexpr double jitterHigh = jitterDiameter / 2.0;

    // Not read in play.
    static constexpr int backgroundX = 0;
    static constexpr int backgroundY = 0;
    static constexpr int rowDelayIncrement = 2;
    static constexpr double collaspeGravity = 3;
    static constexpr double swapGravity = 1.2;
    static constexpr int chainLength = Constants::CHAIN_LENGTH;
    static constexpr int unstableChainLength = Constants::UNSTABLE_CHAIN_LENGTH;
    static constexpr int bonusChainLength = Constants::BONUS_CHAIN_LENGTH;
    static constexpr int processCount = 0;
    static constexpr int collapseTotal = 0;
    static constexpr int collapseCount = 0;
    static constexpr int shrinkTotal = 0;
    static constexpr int shrinkCount = 0;
    static constexpr int bonusTextDelay = 30;
    static constexpr int noMovesTextDelay = 90;
    static constexpr int shrinkRate = -3;
    static constexpr int dropDelay = 12;
    static constexpr int endLevelDelay = 48;
    static constexpr bool endGame = false;
    static inline const std::vector<std::string> processList{};

    // A bonus atom's action: r = truncate(random × 10000); r ≥ 9975 gift
    // ("BG"), else r ≥ 5500 cash ("BC"), else shatter ("BS").
    static BonusAction drawBonusAction(utils::RandomStream& stream);
    static const char* getBonusAction(utils::RandomStream& stream) { return textOf(drawBonusAction(stream)); }

    Config() = delete;
};

}  // namespace subApplications::vozizidOru::enum_
