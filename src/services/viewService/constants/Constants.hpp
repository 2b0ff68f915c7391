#pragma once
#include <array>

namespace services::viewService::constants {

// The view service's texts and the descriptor's attribute names.
struct Constants {
    Constants() = delete;

    static constexpr const char* OFFLINE_MESSAGE_BODY = "This section is not available offline. What would you like to do?";
    static constexpr const char* EXEPTIONS_MESSAGE_BODY =
        "A Wi-Fi or mobile data connection is needed to continue. Press OK after you have restored your connection.";
    static constexpr const char* OFFLINE_MESSAGE_TITLE = "";
    static constexpr const char* ATTR_VALUE_YES = "yes";
    static constexpr const char* ATTR_VALUE_NO = "no";
    static constexpr const char* PORTRAIT = "portrait";
    static constexpr const char* ATTRIBUTE_ID = "id";
    static constexpr const char* ATTRIBUTE_NAME = "name";
    static constexpr const char* ATTRIBUTE_ORIENTATION = "orientation";
    static constexpr const char* ATTRIBUTE_OFFLINE_SUPPORT = "offlineSupport";
    static constexpr const char* ATTRIBUTE_SUB_VIEW = "subView";
    static constexpr const char* ATTRIBUTE_REQUIRED_SUB_APPLICATIONS = "requiredSubApplications";
    static constexpr const char* ATTRIBUTE_DEFAULT_APP = "defaultApp";
    static constexpr const char* ATTRIBUTE_ALTERNATE_RESOLUTIONS = "alternateResolutions";
    // Views that ask for the connection instead of offering to leave.
    static constexpr std::array<int, 1> EXEPTIONS_ARRAY = {4254};
    // Current views for which no offline message is shown.
    static constexpr std::array<int, 1> NO_POPUP_MESSAGE_NEEDED_IN_OFFLINE = {13};
};

}  // namespace services::viewService::constants
