#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "services/systemDialogueService/dialogue/DialogueParams.hpp"
#include "services/systemDialogueService/interfaces/IDialogueWindow.hpp"

namespace core::interfaces {
class ICore;
}
namespace utilities::pObjectLibrary::interfaces {
class IPIcon;
}
namespace services::systemDialogueService {
class SystemDialogueService;
}

namespace services::systemDialogueService::dialogue {

// Picks the box: popup type 4 an award box (FullScreenDialogue, without
// the content) when the record names a skin that may be fetched, else a
// plain informational box; otherwise the device box on a device and the
// web box elsewhere.
class DialogueFactory {
public:
    DialogueFactory() = delete;
    static interfaces::IDialogueWindowPtr createDialogue(
        core::interfaces::ICore* core, SystemDialogueService* service, const std::string& prompt, uint32_t popupType,
        uint32_t modalType, const DialogueParamsPtr& params, const std::string& iconUrl,
        const std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon>& icon = nullptr,
        const platform::display::DisplayObjectPtr& content = nullptr);
};

}  // namespace services::systemDialogueService::dialogue
