#pragma once
#include <cstdint>

namespace services::systemDialogueService::constants {

// Popup types (which buttons a box has), modalities (how urgent it is) and
// the few other numbers and keys of the dialogue service.
struct SystemDialogueConstants {
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.systemDialogueService.constants::SystemDialogueConstants";

    // One OK button, a plain box.
    static constexpr uint32_t POPUP_TYPE_INFORMATIONAL = 1;
    // Yes and No, a plain box.
    static constexpr uint32_t POPUP_TYPE_QUESTION = 2;
    // OK and Cancel, a plain box.
    static constexpr uint32_t POPUP_TYPE_CRITICAL = 3;
    // The skin's own button; a full-screen award box.
    static constexpr uint32_t POPUP_TYPE_CUSTOM_SKIN = 4;

    // Shown before every application-modal box.
    static constexpr uint32_t MODAL_SYSTEM = 1;
    // Waits while a system-modal box is open.
    static constexpr uint32_t MODAL_APPLICATION = 2;

    // The key of the award skin's name in the dialogue parameters record.
    static constexpr const char* CUSTOM_SKIN_PARAM_NAME = "customSkinLinkageName";

    // How much of a button's drawn face is its shadow.
    static constexpr int BUTTON_SHADOW_WIDTH_ADJUST = 2;
    static constexpr int BUTTON_SHADOW_HEIGHT_ADJUST = 4;
};

}  // namespace services::systemDialogueService::constants
