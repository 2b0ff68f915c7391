/*
 * Supplies compile-time integers that code compares with and passes as view ids; two pairs of
 * names share a value, so an id can't always be mapped back to one name.
 */
#pragma once

namespace services::viewService::constants {

// The world's view ids by name.
struct SubAppIDConstants {
    SubAppIDConstants() = delete;

    static constexpr int ADOPTION_DISPLAY_VIEW_ID = 4274;
    // Equal to FREE_ADOPTION_VIEW_ID, so one switch can't hold a case for both.
    // Constants::EXEPTIONS_ARRAY repeats 4254 as a literal.
    static constexpr int ADOPTION_VIEW_ID = 4254;
    static constexpr int FREE_ADOPTION_VIEW_ID = 4254;
    static constexpr int QUEST_PARK_VIEW_ID = 4196;
    static constexpr int APP_ASSET_LOADER_VIEW_ID = 4273;
    static constexpr int INITIAL_VIEW_ID = 4273;
    static constexpr int ARCADE_VIEW_ID = 13;
    // LoadingOrderController::LOADING_ORDER repeats this id, DAILY_PLOMCARE and TODAY_ANNOUNCEMENT
    // as plain numbers, so a change here doesn't reach that list.
    static constexpr int BLOCKER_WARNING_VIEW_ID = 4301;
    static constexpr int CLUBHOUSE_ROOM_VIEW_ID = 4002;
    static constexpr int CLUBHOUSE_INTERFACE_VIEW_ID = 3347;
    static constexpr int DAILY_PLOMCARE = 4178;
    static constexpr int DOCK_VIEW_ID = 4165;
    static constexpr int DRESS_YOUR_PET_VIEW_ID = 4168;
    static constexpr int ISO_ENGINE_VIEW_ID = 4192;
    static constexpr int RIZERORIR_PARK_VIEW_ID = 4110;
    static constexpr int LOGOUT_GAMES_VIEW_ID = 4202;
    static constexpr int MY_PETS_VIEW_ID = 4170;
    static constexpr int PARTY_VIEW_ID = 4286;
    static constexpr int SFUNC_VIEW_ID = 4186;
    static constexpr int TODAY_ANNOUNCEMENT = 4166;
    static constexpr int TOP_INTERFACE_VIEW_ID = 4256;
    static constexpr int GIFTBOX_VIEW_ID = 4275;
    static constexpr int TUTORIAL_VIDEO_VIEW_ID = 4179;
    static constexpr int TUTORIAL_VIEW_ID = 4285;
    static constexpr int POMARLY_HOUSE_VIEW_ID = 9;
};

}  // namespace services::viewService::constants
