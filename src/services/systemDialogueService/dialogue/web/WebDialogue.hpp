#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"
#include "services/assetLoaderService/interfaces/IFileLoaderObject.hpp"
#include "services/systemDialogueService/dialogue/BasicButton.hpp"
#include "services/systemDialogueService/dialogue/CallbackHandlerClass.hpp"
#include "services/systemDialogueService/dialogue/DialogueBase.hpp"

namespace services::systemDialogueService::dialogue::web {

// The web and desktop box: the symbol "MessageBoxWEB" with its message
// field "msg" and the stretchable frame "windowParts" (T, TR, L, F, R, BL,
// B, BR around a top-left corner drawn in place), a row of label buttons
// with hover and press frames, and the icon frame "IconWindowWEB". Built
// once, at its own size, and placed at 0.3 of its size from the screen's
// centre.
class WebDialogue : public DialogueBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.systemDialogueService.dialogue.web::WebDialogue";
    static constexpr const char* BOX_SYMBOL = "MessageBoxWEB";
    static constexpr const char* ICON_FRAME_SYMBOL = "IconWindowWEB";
    static constexpr double MIN_MESSAGE_WIDTH = 300;
    static constexpr int MAX_MESSAGE_WIDTH = 350;

    WebDialogue(core::interfaces::ICore* core, SystemDialogueService* service, std::string prompt, uint32_t popupType,
                uint32_t modalType, DialogueParamsPtr params = nullptr, std::string iconUrl = "",
                std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon> icon = nullptr,
                platform::display::DisplayObjectPtr content = nullptr);
    ~WebDialogue() override;

    void centerWindow() override;
    // A non-empty url replaces the stored icon address; adds the icon frame
    // once, then loads the address (or fills the frame through the icon
    // handler without one).
    void addIcon(const std::string& url = "", double x = 0, double y = 0, double scale = 1) override;
    // The stage position of the box's point (-96, 24).
    std::optional<platform::display::Point> iconScreenPosition() const override;
    // Kept; the layout is made once, so they change nothing on screen.
    void setMinMsgTextfieldWidth(double width) override { minMsgWidth_ = width; }
    void setMaxMsgTextfieldWidth(double width) override { maxMsgWidth_ = static_cast<int>(width); }
    void destruct() override;
    // The icon address for the next addIcon().
    void setIconUrl(const std::string& url) { iconUrl_ = url; }

    const std::shared_ptr<platform::display::MovieClip>& boxSymbol() const { return box_; }
    const std::shared_ptr<platform::display::TextField>& message() const { return msg_; }
    const std::shared_ptr<platform::display::MovieClip>& iconFrame() const { return iconFrame_; }
    const std::vector<std::shared_ptr<BasicButton>>& buttons() const { return buttons_; }
    double rowWidth() const { return rowWidth_; }
    double contentHeight() const { return contentHeight_; }

private:
    void layoutMessage();
    void layoutButtons();
    void layoutFrame();
    void listenToIconFile(bool on);
    void onIconFileLoaded(platform::events::Event& event);
    void onIconFileFailed(platform::events::Event& event);
    void onClose(platform::events::Event& event);

    SystemDialogueService* service_;  // never owns
    DialogueParamsPtr params_;
    std::shared_ptr<CallbackHandlerClass> callbackHandler_;
    std::shared_ptr<platform::display::MovieClip> root_;
    std::shared_ptr<platform::display::MovieClip> box_;
    std::shared_ptr<platform::display::MovieClip> windowParts_;
    std::shared_ptr<platform::display::TextField> msg_;
    std::shared_ptr<platform::display::MovieClip> iconFrame_;
    std::vector<std::shared_ptr<BasicButton>> buttons_;
    double minMsgWidth_ = MIN_MESSAGE_WIDTH;
    int maxMsgWidth_ = MAX_MESSAGE_WIDTH;
    double rowWidth_ = 0;
    double contentHeight_ = 0;
    std::string iconUrl_;
    services::assetLoaderService::interfaces::IFileLoaderObjectPtr iconFile_;
    bool destructed_ = false;
    platform::events::Listener closeListener_ = platform::events::Listener::bind(this, &WebDialogue::onClose);
    platform::events::Listener iconLoadedListener_ =
        platform::events::Listener::bind(this, &WebDialogue::onIconFileLoaded);
    platform::events::Listener iconFailedListener_ =
        platform::events::Listener::bind(this, &WebDialogue::onIconFileFailed);
};

}  // namespace services::systemDialogueService::dialogue::web
