#pragma once
#include <array>
#include <optional>
#include <string>

namespace services::viewService::data {

// The places where pets and clothing cannot be switched, and the messages
// that say so.
class PetMessagesData {
public:
    PetMessagesData() = delete;

    // The clubhouse room, the clubhouse interface, the park, the party, the
    // quest park and the room engine of the isometric rooms.
    static constexpr std::array<int, 6> RESTRICTED_VIEW_IDS = {4002, 3347, 4110, 4286, 4196, 4192};
    static constexpr const char* DRESS_MESSAGE =
        "Clothing and Pet Buddies currently cannot be switched while in this location.";
    static constexpr const char* CHANGE_MESSAGE = "You cannot change your pet while in this location.";
    static constexpr const char* DEFAULT_MESSAGE = "This feature is currently unavailable";
    static constexpr const char* TITLE = "Oops!";

    static bool isRestricted(int viewId);
    // False in a restricted place, after showing the message.
    static bool isDressAllowed(int viewId);
    static bool isChangeAllowed(int viewId);
    // An informational, application-modal box with the text (or the
    // default text) and an "OK" button.
    static void popUp(const std::optional<std::string>& copy = std::nullopt);
};

}  // namespace services::viewService::data
