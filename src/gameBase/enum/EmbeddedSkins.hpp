/*
 * Ties each button state to the class name of its image, as plain compile-time text. The close,
 * next and previous buttons have a name for up, over, down and disabled, while the coloured
 * buttons have one for up and down alone.
 */
#pragma once

namespace gameBase::enums {

// Class names of the button and plate images the program carries.
struct EmbeddedSkins {
    static constexpr const char* GAME_PLATE_SKIN = "GamePlateSkin";
    static constexpr const char* CLOSE_BUTTON_UP_STATE = "CloseButtonUpState";
    static constexpr const char* CLOSE_BUTTON_OVER_STATE = "CloseButtonOverState";
    static constexpr const char* CLOSE_BUTTON_DOWN_STATE = "CloseButtonDownState";
    static constexpr const char* CLOSE_BUTTON_DISABLED_STATE = "CloseButtonDisabledState";
    static constexpr const char* NEXT_BUTTON_UP_STATE = "NextButtonUpState";
    static constexpr const char* NEXT_BUTTON_OVER_STATE = "NextButtonOverState";
    // Pressed, the arrows show their over image.
    static constexpr const char* NEXT_BUTTON_DOWN_STATE = "NextButtonOverState";
    static constexpr const char* NEXT_BUTTON_DISABLED_STATE = "NextButtonDisabledState";
    static constexpr const char* PREVIOUS_BUTTON_UP_STATE = "PreviousButtonUpState";
    static constexpr const char* PREVIOUS_BUTTON_OVER_STATE = "PreviousButtonOverState";
    // Repeats the text of PREVIOUS_BUTTON_OVER_STATE, so renaming that image means changing both
    // constants.
    static constexpr const char* PREVIOUS_BUTTON_DOWN_STATE = "PreviousButtonOverState";
    static constexpr const char* PREVIOUS_BUTTON_DISABLED_STATE = "PreviousButtonDisabledState";
    // The values say Btn where the constants say BUTTON. Lookups go by the value, so the short
    // spelling has to stay in step with the image classes.
    static constexpr const char* BLUE_BUTTON_UP_STATE = "BlueBtnUpState";
    static constexpr const char* BLUE_BUTTON_DOWN_STATE = "BlueBtnDownState";
    static constexpr const char* YELLOW_BUTTON_UP_STATE = "YellowBtnUpState";
    static constexpr const char* YELLOW_BUTTON_DOWN_STATE = "YellowBtnDownState";
    static constexpr const char* PURPLE_BUTTON_UP_STATE = "PurpleBtnUpState";
    static constexpr const char* PURPLE_BUTTON_DOWN_STATE = "PurpleBtnDownState";
    static constexpr const char* LIGHT_PURPLE_BUTTON_UP_STATE = "LightPurpleBtnUpState";
    static constexpr const char* LIGHT_PURPLE_BUTTON_DOWN_STATE = "LightPurpleBtnDownState";
};

}  // namespace gameBase::enums
