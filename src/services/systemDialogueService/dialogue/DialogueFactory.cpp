/*
 * Chooses and builds the box for a popup request. The award type is tested first, because it alone
 * depends on the record; a request that fails this test is turned into an informational one and
 * continues to the ordinary choice between device and web box. The factory keeps no state, and the
 * caller receives the new box as a shared window pointer.
 */
#include "services/systemDialogueService/dialogue/DialogueFactory.hpp"

#include "platform/base/Trace.hpp"
#include "services/systemDialogueService/ServiceUtilityAccessor.hpp"
#include "services/systemDialogueService/constants/SystemDialogueConstants.hpp"
#include "services/systemDialogueService/dialogue/FullScreenDialogue.hpp"
#include "services/systemDialogueService/dialogue/mobile/MobileDialogue.hpp"
#include "services/systemDialogueService/dialogue/web/WebDialogue.hpp"

namespace services::systemDialogueService::dialogue {

using constants::SystemDialogueConstants;

interfaces::IDialogueWindowPtr DialogueFactory::createDialogue(
    core::interfaces::ICore* core, SystemDialogueService* service, const std::string& prompt, uint32_t popupType,
    uint32_t modalType, const DialogueParamsPtr& params, const std::string& iconUrl,
    const std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon>& icon,
    const platform::display::DisplayObjectPtr& content) {
    if (popupType == SystemDialogueConstants::POPUP_TYPE_CUSTOM_SKIN) {
        // A null record gives a default value, which is not a string, so it takes the plain-box
        // route.
        platform::base::Value skin =
            params ? params->get(SystemDialogueConstants::CUSTOM_SKIN_PARAM_NAME) : platform::base::Value();
        // The skin name becomes part of a file URL, hence the check before a box is made: "gold-2"
        // passes, "../gold" does not.
        if (skin.isString() && FullScreenDialogue::isValidSkinName(skin.asString()))
            return std::make_shared<FullScreenDialogue>(core, service, prompt, popupType, modalType, params, iconUrl,
                                                        icon);
        platform::base::trace("[SystemDialogueService] (DialogueFactory) an award box without a skin name that may be "
                              "fetched: a plain box instead");
        // Changes the local copy, so the box built below is told the informational type, while
        // prompt, modality, record, icon and content go on unchanged.
        popupType = SystemDialogueConstants::POPUP_TYPE_INFORMATIONAL;
    }
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    // Without a device service the web box is built.
    if (device && device->isDevice())
        return std::make_shared<mobile::MobileDialogue>(core, service, prompt, popupType, modalType, params, iconUrl,
                                                        icon, content);
    return std::make_shared<web::WebDialogue>(core, service, prompt, popupType, modalType, params, iconUrl, icon,
                                              content);
}

}  // namespace services::systemDialogueService::dialogue
