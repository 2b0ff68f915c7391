#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"
#include "services/systemDialogueService/dialogue/BasicButton.hpp"
#include "services/systemDialogueService/dialogue/CallbackHandlerClass.hpp"
#include "services/systemDialogueService/dialogue/DialogueBase.hpp"

namespace services::systemDialogueService::dialogue::mobile {

// The device box: a message (or external content) on the resizable
// background "MessageBoxDEVICE", a row of label buttons reaching a little
// below it, the icon frame "IconWindowDEVICE" on its top edge; the whole
// box scaled to a fixed share of the screen and centred.
class MobileDialogue : public DialogueBase {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.systemDialogueService.dialogue.mobile::MobileDialogue";
    static constexpr const char* BACKGROUND_SYMBOL = "MessageBoxDEVICE";
    static constexpr const char* ICON_FRAME_SYMBOL = "IconWindowDEVICE";

    MobileDialogue(core::interfaces::ICore* core, SystemDialogueService* service, std::string prompt,
                   uint32_t popupType, uint32_t modalType, DialogueParamsPtr params = nullptr,
                   std::string iconUrl = "",
                   std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon> icon = nullptr,
                   platform::display::DisplayObjectPtr content = nullptr);
    ~MobileDialogue() override;

    void centerWindow() override;
    // Fills the icon frame again at scale 2; the arguments are not used.
    void addIcon(const std::string& url = "", double x = 0, double y = 0, double scale = 1) override;
    std::optional<platform::display::Point> iconScreenPosition() const override { return std::nullopt; }
    void setMinMsgTextfieldWidth(double) override {}
    void setMaxMsgTextfieldWidth(double) override {}
    void destruct() override;

    // Scales the box to the screen's share for the current orientation.
    void scaleWindow();
    bool isInitialized() const { return initialized_; }

    const std::shared_ptr<platform::display::TextField>& message() const { return message_; }
    const platform::display::DisplayObjectPtr& background() const { return background_; }
    const std::shared_ptr<platform::display::MovieClip>& iconFrame() const { return iconFrame_; }
    const std::vector<std::shared_ptr<BasicButton>>& buttons() const { return buttons_; }

private:
    void placeBackground(double x, double y, double width, double height);
    void onClose(platform::events::Event& event);

    SystemDialogueService* service_;  // never owns
    DialogueParamsPtr params_;
    platform::display::DisplayObjectPtr background_;
    std::shared_ptr<platform::display::MovieClip> iconFrame_;
    std::shared_ptr<platform::display::TextField> message_;
    std::shared_ptr<platform::display::Sprite> buttonRow_;
    std::shared_ptr<CallbackHandlerClass> callbackHandler_;
    std::vector<std::shared_ptr<BasicButton>> buttons_;
    bool initialized_ = false;
    bool destructed_ = false;
    platform::events::Listener closeListener_ = platform::events::Listener::bind(this, &MobileDialogue::onClose);
};

}  // namespace services::systemDialogueService::dialogue::mobile
