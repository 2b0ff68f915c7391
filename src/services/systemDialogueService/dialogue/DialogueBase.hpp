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
// display sprite), its icon handler, its external content, the screen's
// size and the choice of button labels.
class DialogueBase : public base::ServiceObjectBase, public virtual interfaces::IDialogueWindow {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.systemDialogueService.dialogue::DialogueBase";

    DialogueBase(std::string qualifiedClassName, IconHandler::WindowKind kind, core::interfaces::ICore* core,
                 std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon> icon = nullptr,
                 platform::display::DisplayObjectPtr content = nullptr);
    ~DialogueBase() override;

    platform::display::DisplayObjectPtr content() const override { return content_; }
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
};

}  // namespace services::systemDialogueService::dialogue
