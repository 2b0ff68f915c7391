/*
 * Gathers the lookup keys for art and audio as compile-time text, without state or logic. A value
 * must match the name in the asset data letter for letter, so a change on one side needs the same
 * change on the other.
 */
#pragma once

namespace gameBase::enums {

// The names by which the game base finds its art in asset maps and libraries.
struct AssetNames {
    static constexpr const char* JSON_LIBRARY_ASSET_ID = "assets";
    static constexpr const char* GAMEBASE_JSON_LIBRARY_ASSET_ID = "gameAsset";
    static constexpr const char* JSON_BACKGROUND_MUSIC_ID = "backgroundMusic";
    // Same text as JSON_BACKGROUND_MUSIC_ID but a separate constant: changing one leaves the other
    // as it was.
    static constexpr const char* BACKGROUND_MUSIC_ID = "backgroundMusic";
    static constexpr const char* AUDIO_CLIP_ASSET_ID = "audio";
    static constexpr const char* SPLASH_SCREEN_ASSET_ID = "splash";
    static constexpr const char* INSRUCTIONS_SCREEN_ASSET_ID = "instructions";
    static constexpr const char* END_SCREEN_LANDSCAPE_ASSET_ID = "GameEndScreenWeb";
    static constexpr const char* END_SCREEN_PORTRAIT_ASSET_ID = "GameEndScreenMobile";
    static constexpr const char* STAND_ALONE_PANEL_LANDSCAPE_ID = "standAlonePanelLandscape";
    static constexpr const char* STAND_ALONE_PANEL_PORTRAIT_ID = "standAlonePanePortrait";
    static constexpr const char* BACKGROUND_CHILD_ASSET_ID = "background";
    static constexpr const char* INSTRUCTIONS_PAGE_ASSET_ID = "instructionsPage";
    static constexpr const char* INSTRUCTIONS_TOP_TEXT_ASSET_ID = "instructionsTopText";
    static constexpr const char* INSTRUCTIONS_BOTTOM_TEXT_ASSET_ID = "instructionsBottomText";
    // The clips count from 0, so the second one is InstructionsCell1.
    static constexpr const char* INSTRUCTIONS_TEXT_CLIP0_ID = "InstructionsCell0";
    static constexpr const char* INSTRUCTIONS_TEXT_CLIP1_ID = "InstructionsCell1";
    static constexpr const char* INSTRUCTIONS_CELL_TEXT_ID = "cellText";
    // The first text of the series carries no number, so the suffixes start at 2.
    static constexpr const char* INSTRUCTIONS_CELL_TEXT2_ID = "cellText2";
    static constexpr const char* INSTRUCTIONS_CELL_TEXT3_ID = "cellText3";
};

}  // namespace gameBase::enums
