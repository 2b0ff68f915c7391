#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/interfaces/IServiceBase.hpp"
#include "platform/display/DisplayObject.hpp"
#include "services/systemDialogueService/constants/SystemDialogueConstants.hpp"
#include "services/systemDialogueService/dialogue/DialogueParams.hpp"
#include "services/systemDialogueService/interfaces/IDialogueWindow.hpp"

namespace utilities::pObjectLibrary::interfaces {
class IPIcon;
}

namespace services::systemDialogueService::interfaces {

// Modal message boxes above everything on the stage: one box on screen at
// a time, above a dimming curtain; the others wait in a stack ordered by
// modality. Listen on the service for "POPUP_CREATED" and "POPUP_REMOVED"
// (events::DialogueEvent).
class ISystemDialogueService : public virtual core::interfaces::IServiceBase {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.systemDialogueService.interfaces::ISystemDialogueService";

    // A new box, shown at once or waiting behind a box of higher rank, or
    // null while boxes are not allowed. A null or blank prompt shows an
    // empty message; popup types other than 1 to 4 count as 1, modalities
    // other than 1 and 2 as 2. With isUnique every box with the same prompt
    // is removed first. The title is accepted and shown by no box. content,
    // when given, is shown instead of the text.
    virtual IDialogueWindowPtr showPopupMessage(
        const std::optional<std::string>& prompt, const std::string& title, uint32_t popupType, uint32_t modalType,
        const dialogue::DialogueParamsPtr& params = nullptr, bool isUnique = false, const std::string& iconUrl = "",
        const std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon>& icon = nullptr,
        const platform::display::DisplayObjectPtr& content = nullptr) = 0;
    // Closes the box unless it is system-modal.
    virtual void removeDialogWindowByReference(const IDialogueWindowPtr& window) = 0;
    // Whether a box is on screen.
    virtual bool isPopupDisplayed() const = 0;
    // The boxes in the stack, waiting ones included.
    virtual uint32_t displayedPopupCount() const = 0;
    // Drops every box at once, destroying none; one "POPUP_REMOVED" when a
    // box was on screen.
    virtual void closeAllDisplayedPopups() = 0;
    // While false, showPopupMessage refuses every box.
    virtual bool popupAllowedFlag() const = 0;
    virtual void setPopupAllowedFlag(bool allowed) = 0;

    uint32_t MODAL_SYSTEM() const { return constants::SystemDialogueConstants::MODAL_SYSTEM; }
    uint32_t MODAL_APPLICATION() const { return constants::SystemDialogueConstants::MODAL_APPLICATION; }
    uint32_t POPUP_TYPE_INFORMATIONAL() const { return constants::SystemDialogueConstants::POPUP_TYPE_INFORMATIONAL; }
    uint32_t POPUP_TYPE_QUESTION() const { return constants::SystemDialogueConstants::POPUP_TYPE_QUESTION; }
    uint32_t POPUP_TYPE_CRITICAL() const { return constants::SystemDialogueConstants::POPUP_TYPE_CRITICAL; }
    uint32_t POPUP_TYPE_CUSTOM_SKIN() const { return constants::SystemDialogueConstants::POPUP_TYPE_CUSTOM_SKIN; }
};

}  // namespace services::systemDialogueService::interfaces
