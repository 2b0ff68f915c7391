#pragma once
#include <cstdint>

namespace services::systemDialogueService::constants {

// Labels, layout numbers and skin names of every box.
struct MobileConstant {
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.systemDialogueService.constants::MobileConstant";

    // Default button labels; also the kinds under which buttons are
    // registered with a box's callback handler.
    static constexpr const char* OK = "OK";
    static constexpr const char* YES = "Yes";
    static constexpr const char* NO = "No";
    static constexpr const char* CANCEL = "Cancel";
    // The button label of the "game-award" skin.
    static constexpr const char* LABEL_COLLECT = "Collect";

    // Colour of device message texts and of every button label.
    static constexpr uint32_t FONT_COLOUR = 0x003051;

    // Skin names of the award boxes.
    static constexpr const char* SKIN_PET_WISH_COMPLETE = "pet-wish-complete";
    static constexpr const char* SKIN_TROPHY_AWARD = "trophy-award";
    static constexpr const char* SKIN_GAME_BUNDLE_AWARD = "game-award";

    // The server event type of a plain system message.
    static constexpr const char* SYSTEM_MESSAGE_ACTION_NAME = "SystemMessage.update";

    // The device message: its width (also the widest device content), size
    // and the background's margins around it.
    static constexpr int MESSAGE_TEXT_WIDTH = 300;
    static constexpr int MESSAGE_FONT_SIZE = 20;
    static constexpr int MESSAGE_PADDING = 50;
    static constexpr int MESSAGE_PADDING_BOTTOM = 75;
    // The background's margins around device content.
    static constexpr int BORDER_LEFT = 23;
    static constexpr int BORDER_TOP = 33;
    static constexpr int BORDER_RIGHT = 27;
    static constexpr int BORDER_BOTTOM = 54;

    // The share of the screen a device box fills.
    static constexpr double MAX_SCALE_LANDSCAPE_PERCENT_WIDTH = 0.7;
    static constexpr double MAX_SCALE_LANDSCAPE_PERCENT_HEIGHT = 0.7;
    static constexpr double MAX_SCALE_PORTRAIT_PERCENT_WIDTH = 0.85;
    static constexpr double MAX_SCALE_PORTRAIT_PERCENT_HEIGHT = 0.7;

    static constexpr int GAP_BETWEEN_BUTTONS = 15;
    static constexpr int BUTTON_FONT_SIZE = 24;
    // How far the device button row reaches below the background, and the
    // strip at a button's bottom that its label is not centred on.
    static constexpr int BACKGROUND_SHADOW_HEIGHT = 8;
};

}  // namespace services::systemDialogueService::constants
