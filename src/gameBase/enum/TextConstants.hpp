/*
 * Collects the words shown to the player, along with a few keys and text fragments, as
 * compile-time constants. Nothing here formats or translates: whoever shows a text joins the
 * pieces. The members are plain character pointers, so comparing two of them with == compares
 * addresses; make one side a std::string to compare the words.
 */
#pragma once

namespace gameBase::enums {

// The game base's texts ("Zuzerodi" and "PC" are the currency's name and short form).
struct TextConstants {
    static constexpr const char* ARCADE = "Arcade";
    static constexpr const char* INSTRUCTIONS = "Instructions";
    static constexpr const char* PLAY = "Play";
    static constexpr const char* REPLAY = "Replay";
    static constexpr const char* BACK_TO_MAIN_MENU = "Back To Main Menu";
    // This and the next are single-word keys, unlike the sentences around them.
    static constexpr const char* GPU_ENABLED_STAT = "hardwareAccelerationEnabled";
    static constexpr const char* GPU_DISABLED_STAT = "hardwareAccelerationDisabled";
    // Adjacent literals join into one string, so the space that ends the first line is what keeps
    // "appear" and "while" apart.
    static constexpr const char* WEB_GPU_DISABLED_MESSAGE =
        "This game requires hardware acceleration, which is currently off in this browser. Issues may appear "
        "while playing.";
    static constexpr const char* MOBILE_GPU_DISABLED_MESSAGE =
        "This game requires hardware acceleration, which is currently off on this device. Issues may appear "
        "while playing.";
    static constexpr const char* ALERT_HEADER = "Alert!";
    static constexpr const char* LEARN_MORE = "Learn More";
    // Starts with a slash, so the address it is added to should end without one.
    static constexpr const char* LEARN_MORE_URL_SUFFIX = "/announcements/gameplay-issues-with-newer-games/";
    static constexpr const char* OK = "OK";
    static constexpr const char* SEND_ZUZERODI = "Send Zuzerodi";
    static constexpr const char* SWITCH_ACCOUNT = "Switch Account";
    static constexpr const char* BACK = "Back";
    static constexpr const char* SEND = "Send";
    static constexpr const char* ZUZERODI_SENT = "Zuzerodi sent!";
    static constexpr const char* ZUZERODI_SENDING_FAILED = "Zuzerodi sending failed.";
    // A send whose answer went missing: the server may have credited it.
    static constexpr const char* ZUZERODI_SENDING_UNCONFIRMED = "Zuzerodi sending could not be confirmed.";
    static constexpr const char* CREDENTIALS_ARE_INCORRECT = "Sorry, that account information is not correct.";
    static constexpr const char* WIFI_REQUIRED = "Sorry, a Wi-Fi or mobile connection is required.";
    static constexpr const char* WIFI_REQUIRED_TO_LOAD_APPLICATION =
        "Sorry, a Wi-Fi or mobile connection is required to load an application.";
    static constexpr const char* ACCOUNT_SWITCHED = "Account switched.";
    static constexpr const char* OLD_VERSION = "Version is too old. Please update.";
    static constexpr const char* LOGIN_FAILED = "Login Failed.";
    // Texts of the flow that are not constants elsewhere.
    static constexpr const char* LOGIN_CANCELED = "Login canceled";
    // The spaces at both ends matter, since the text goes between two others: "Login Failed." and
    // "x" give "Login Failed. Sever error: x".
    static constexpr const char* SEVER_ERROR = " Sever error: ";
    // The leading space parts the unit from the number: "250" becomes "250 PC".
    static constexpr const char* PC_SUFFIX = " PC";
};

}  // namespace gameBase::enums
