#pragma once
#include <memory>
#include <string>

#include "base/FrameworkObjectBase.hpp"
#include "services/systemDialogueService/dialogue/DialogueParams.hpp"
#include "services/systemDialogueService/dialogue/IconHandler.hpp"
#include "services/systemDialogueService/interfaces/IDialogueWindow.hpp"

namespace services::systemDialogueService {
class SystemDialogueService;
}

namespace services::systemDialogueService::dialogue {

// What every box shares: a framework object of the dialogue service (a
// display sprite), its icon handler, its external content, the prompt,
// popup type and modality it was made with, the screen's size and the
// choice of button labels. A box made without a prompt, type or modality
// answers the empty text and 0.
class DialogueBase : public base::ServiceObjectBase, public virtual interfaces::IDialogueWindow {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.systemDialogueService.dialogue::DialogueBase";

    DialogueBase(std::string qualifiedClassName, IconHandler::WindowKind kind, core::interfaces::ICore* core,
                 std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon> icon = nullptr,
                 platform::display::DisplayObjectPtr content = nullptr, std::string prompt = "",
                 uint32_t popupType = 0, uint32_t modalType = 0);
    ~DialogueBase() override;

    platform::display::DisplayObjectPtr content() const override { return content_; }
    std::string prompt() const override { return prompt_; }
    uint32_t popupType() const override { return popupType_; }
    uint32_t modalType() const override { return modalType_; }
    void hide() override {}
    void show() override {}

    // The label of a button kind ("OK", "Yes", "No" or another): the
    // record's yesText / noText / okText when it is a non-empty text, else
    // the default label. A null record counts as empty.
    static std::string getButtonLabelText(const std::string& kind, const DialogueParamsPtr& params);

    // The device's screen in pixels (the stage's size where the device has
    // not measured it).
    double screenWidth() const;
    double screenHeight() const;

    const std::shared_ptr<IconHandler>& iconHandler() const { return iconHandler_; }

protected:
    platform::display::DisplayObjectPtr content_;
    std::shared_ptr<IconHandler> iconHandler_;
    std::string prompt_;
    uint32_t popupType_ = 0;
    uint32_t modalType_ = 0;
};

}  // namespace services::systemDialogueService::dialogue
