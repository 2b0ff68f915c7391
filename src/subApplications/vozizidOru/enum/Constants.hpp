#pragma once
#include <array>
#include <string>
#include <string_view>

namespace subApplications::vozizidOru::enum_ {

// The special kind a turn formed, weakest first (a turn's kind is the
// strongest it formed), and what a bonus atom does when it goes off. The
// model keeps these; the texts below ("UA", "BA"; "BS", "BC", "BG") are
// their names at the event and view edge (textOf, turnKindOf).
enum class TurnKind : unsigned char { None, Unstable, Bonus };
enum class BonusAction : unsigned char { Shatter, Cash, Gift };

// The game's table of named values: atom colours with their textures and
// tints, bonus kinds and actions, atom animation names, banner texts and
// the board's dimensions. Every per-colour table is indexed like COLOR_IDS.
struct Constants {
    static constexpr int fps = 24;
    static constexpr unsigned GPU_BG_COLOR = 0x00496E;
    static constexpr double POINTS_TO_PLOM = 0.005;
    static constexpr const char* GAME_TEXTURE_ATLAS_NAME = "game";
    static inline int screen_width = 0;
    static inline int screen_height = 0;
    static constexpr const char* TIME_ID = "TIME_ID";

    static constexpr int CHAIN_LENGTH = 3;
    static constexpr int UNSTABLE_CHAIN_LENGTH = 4;
    static constexpr int BONUS_CHAIN_LENGTH = 5;
    static constexpr int TILE_SWIPE = 3;
    static constexpr int BOARD_SIZE = 8;
    static constexpr int COLUMNS_NUM = 8;
    static constexpr int ROWS_NUM = 8;
    static constexpr int TILE_SIZE = 45;
    static constexpr int FEEDING_TUBES_HEIGHT = 119;
    static constexpr int TILE_SIZE_WITH_OFFSET = 59;
    static constexpr int TILE_OFFSET_LEFT = 26;
    static constexpr int TILE_OFFSET_TOP = 16;
    static constexpr int TOTAL_LEVELS = 21;

    // Bonus kinds of a turn.
    static constexpr const char* bonusAtomType = "BA";
    static constexpr const char* unstableAtomType = "UA";
    // Actions of a bonus atom.
    static constexpr const char* bonusGift = "BG";
    static constexpr const char* bonusCash = "BC";
    static constexpr const char* bonusShatter = "BS";

    static constexpr const char* cashTextLinkage = "cashBonusText";
    static constexpr const char* giftTextLinkage = "giftBonusText";
    static constexpr const char* noMovesTextLinkage = "noMovesText";

    // Removal animations of an atom.
    static constexpr const char* SHRINK = "shrink";
    static constexpr const char* EXPLODE = "explode";
    static constexpr const char* ELIMINATE = "eliminate";
    // Atom animations.
    static constexpr const char* OVER = "over";
    static constexpr const char* ELECTRON = "electron";
    static constexpr const char* STARS_SHIMMER = "rotatingShimmer";

    static constexpr const char* TEXT_4_ATOM_BONUS = "4 ATOM BONUS!";
    static constexpr const char* TEXT_5_ATOM_BONUS = "5 ATOM BONUS!";
    static constexpr const char* TEXT_CASH_BONUS = "CASH BONUS!";
    static constexpr const char* TEXT_GIFT_BONUS = "GIFT BONUS!";
    static constexpr const char* TEXT_NO_MOVES = "OOPS, BAD LUCK! YOU'RE OUT\nOF MOVES! TRY AGAIN!";

    static constexpr int BOARD_Y_FOR_TUBES = 22;

    static constexpr int COLOR_COUNT = 8;
    static inline const std::array<std::string, COLOR_COUNT> COLOR_IDS = {
        "ablue", "agreen", "aorange", "apink", "apurple", "ared", "awhite", "ayellow"};
    static inline const std::array<std::string, COLOR_COUNT> COLOR_OUTLINE_IDS = {
        "outlineBlue", "outlineGreen", "outlineOrange", "outlinePink",
        "outlinePurple", "outlineRed", "outlineWhite", "outlineYellow"};
    static inline const std::array<std::string, COLOR_COUNT> COLOR_BACKGROUND_IDS = {
        "glowBlue", "glowGreen", "glowOrange", "glowPurple", "glowPurple", "glowRed", "glowWhite", "glowYellow"};
    static constexpr std::array<unsigned, COLOR_COUNT> EXPLODE_TINT = {
        0x0000ED, 0x42C900, 0xFF8000, 0xFF10BC, 0x9800A2, 0xFF0D0D, 0x00EFEF, 0xFAF10D};
    static constexpr std::array<unsigned, COLOR_COUNT> UNSTABLE_ELECTRON_TINT = {
        0xFF9900, 0xFF0033, 0x33FFFF, 0xCCFF00, 0xFFFF00, 0x33FF00, 0xFF6600, 0x6633FF};
    // Not used by the game.
    static constexpr std::array<unsigned, COLOR_COUNT> BONUS_ATOM_GLOW = {
        0x0000ED, 0x42C900, 0xFF8000, 0xFF10BC, 0x9800A2, 0xFF0D0D, 0x00EFEF, 0xFAF10D};
    // Textures of the elimination animation in playing order (the last twice).
    static inline const std::array<std::string, 4> ELIMINATED_LINKAGES = {"explode000", "explode002", "explode003",
                                                                          "explode003"};

    // Index of a colour id in COLOR_IDS, or -1.
    static int colorIndex(std::string_view colorId) {
        for (int i = 0; i < COLOR_COUNT; ++i)
            if (COLOR_IDS[static_cast<size_t>(i)] == colorId) return i;
        return -1;
    }

    Constants() = delete;
};

constexpr const char* textOf(TurnKind kind) {
    return kind == TurnKind::Bonus ? Constants::bonusAtomType : kind == TurnKind::Unstable ? Constants::unstableAtomType : "";
}
constexpr TurnKind turnKindOf(std::string_view text) {
    return text == Constants::bonusAtomType      ? TurnKind::Bonus
           : text == Constants::unstableAtomType ? TurnKind::Unstable
                                                 : TurnKind::None;
}
constexpr const char* textOf(BonusAction action) {
    return action == BonusAction::Gift ? Constants::bonusGift
           : action == BonusAction::Cash ? Constants::bonusCash
                                         : Constants::bonusShatter;
}


}  // namespace subApplications::vozizidOru::enum_
