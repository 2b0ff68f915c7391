/*
 * Holds the state that the boxes share and answers two questions for them: what a button is called
 * and how large the screen is. Labels come from the caller's record with a built-in default behind
 * them. Sizes come from the device service first, then from the stage of the dialogue service, and
 * are 0 when neither is there.
 */
#include "services/systemDialogueService/dialogue/DialogueBase.hpp"

#include "services/systemDialogueService/ServiceUtilityAccessor.hpp"
#include "services/systemDialogueService/SystemDialogueService.hpp"
#include "services/systemDialogueService/constants/MobileConstant.hpp"

namespace services::systemDialogueService::dialogue {

using constants::MobileConstant;

// The window kind and the icon go straight to the icon handler; the box itself keeps neither.
DialogueBase::DialogueBase(std::string qualifiedClassName, IconHandler::WindowKind kind, core::interfaces::ICore* core,
                           std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon> icon,
                           platform::display::DisplayObjectPtr content, std::string prompt, uint32_t popupType,
                           uint32_t modalType)
    : ServiceObjectBase(std::move(qualifiedClassName), core, "SystemDialogueService"),
      content_(std::move(content)),
      iconHandler_(std::make_shared<IconHandler>(kind, std::move(icon))),
      prompt_(std::move(prompt)),
      popupType_(popupType),
      modalType_(modalType) {}

DialogueBase::~DialogueBase() {
    // iconHandler() gives out the shared pointer, so the handler can outlive the box; cleanup
    // therefore cannot wait for its last owner.
    if (iconHandler_) iconHandler_->cleanup();
}

std::string DialogueBase::getButtonLabelText(const std::string& kind, const DialogueParamsPtr& params) {
    auto text = [&](const char* key, const char* fallback) {
        if (params) {
            platform::base::Value v = params->get(key);
            if (v.isString() && !v.asString().empty()) return v.asString();
        }
        return std::string(fallback);
    };
    // Any kind other than "Yes" and "No" falls to okText: asking for "Cancel" with okText "Go"
    // gives "Go", and without it "OK".
    if (kind == MobileConstant::YES) return text(DialogueParamKeys::YES_TEXT, MobileConstant::YES);
    if (kind == MobileConstant::NO) return text(DialogueParamKeys::NO_TEXT, MobileConstant::NO);
    return text(DialogueParamKeys::OK_TEXT, MobileConstant::OK);
}

// Callers have to cope with 0, the answer when there is no measured screen and no surface.
double DialogueBase::screenWidth() const {
    if (auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE)
        if (auto screen = device->screenResolution()) return screen->x;
    auto* service = ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE;
    return service && service->surface() ? service->surface()->stageWidth() : 0;
}

double DialogueBase::screenHeight() const {
    if (auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE)
        if (auto screen = device->screenResolution()) return screen->y;
    auto* service = ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE;
    return service && service->surface() ? service->surface()->stageHeight() : 0;
}

}  // namespace services::systemDialogueService::dialogue
