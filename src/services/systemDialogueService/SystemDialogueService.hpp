#pragma once
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "services/soundService/ISoundGroup.hpp"
#include "services/systemDialogueService/interfaces/ISystemDialogueService.hpp"

namespace services::systemDialogueService {

namespace dialogue {
class StageBlocker;
class PHPDialogues;
}  // namespace dialogue

// The framework's modal message boxes. One box is on screen at a time,
// above the curtain, both added straight to the stage of the core's root
// view; every other box waits in the stack. Read from the bottom, the
// stack's modalities never increase, so the box on screen (the last entry)
// has the smallest modality, and among equals the newest lies highest: an
// award box (modality 0) comes before system boxes (1), system boxes before
// application boxes (2). Waiting boxes are off the stage. Ready at once.
class SystemDialogueService : public serviceBase::ServiceBase, public virtual interfaces::ISystemDialogueService {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.systemDialogueService::SystemDialogueService";
    static constexpr const char* VERSION = "1.7.0 - Cleanup, mobile icon support, new default skin.";

    SystemDialogueService();
    ~SystemDialogueService() override;

    // Sets the accessor's SYSTEM_DIALOGUE_SERVICE, takes the root view's
    // stage, makes the curtain and the relay of server messages, listens to
    // screen-size changes; ready at once.
    void init() override;
    void unload() override;

    interfaces::IDialogueWindowPtr showPopupMessage(
        const std::optional<std::string>& prompt, const std::string& title, uint32_t popupType, uint32_t modalType,
        const dialogue::DialogueParamsPtr& params = nullptr, bool isUnique = false, const std::string& iconUrl = "",
        const std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon>& icon = nullptr,
        const platform::display::DisplayObjectPtr& content = nullptr) override;
    void removeDialogWindowByReference(const interfaces::IDialogueWindowPtr& window) override;
    bool isPopupDisplayed() const override { return isPopupDisplayed_; }
    uint32_t displayedPopupCount() const override { return static_cast<uint32_t>(popupArray_.size()); }
    void closeAllDisplayedPopups() override;
    bool popupAllowedFlag() const override { return canPopupsBeDisplayed_; }
    void setPopupAllowedFlag(bool allowed) override { canPopupsBeDisplayed_ = allowed; }

    // Takes every entry that is this box out of the stack and destroys it;
    // the next box comes up when it was on screen. Always one
    // "POPUP_REMOVED", also for a box that was in no stack. The boxes call
    // it to close themselves.
    void removeDialogWindow(const interfaces::IDialogueWindow* window);
    void removeDialogWindow(const interfaces::IDialogueWindowPtr& window) { removeDialogWindow(window.get()); }

    // The boxes' click sound: the symbol "AudioGeneralClick" through a sound
    // group of the sound service (one group for every button, made on the
    // first click). Nothing without the sound service or the symbol.
    void playClickSound();

    // The box on screen, or null; the stack from the bottom.
    const interfaces::IDialogueWindowPtr& currentDialogueWindow() const { return currentDialogueWindow_; }
    const std::vector<interfaces::IDialogueWindowPtr>& popupArray() const { return popupArray_; }
    // The stage the boxes stand on (null before init); never owns.
    platform::display::Stage* surface() const { return surface_; }
    dialogue::StageBlocker* blocker() const { return blocker_.get(); }
    dialogue::PHPDialogues* dialogues() const { return dialogues_.get(); }

    // The package's registration: the class and its accessor's slots.
    static void registerPackage();

private:
    void place(const interfaces::IDialogueWindowPtr& window);
    void showOnTop(const interfaces::IDialogueWindowPtr& window);
    void removeCurtain();
    void sendEvent(const char* identifier);
    void onBlockerClick(platform::events::Event& event);
    void onScreenSizeChange(platform::events::Event& event);

    std::vector<interfaces::IDialogueWindowPtr> popupArray_;
    interfaces::IDialogueWindowPtr currentDialogueWindow_;
    bool isPopupDisplayed_ = false;
    bool canPopupsBeDisplayed_ = true;
    bool curtainClickArmed_ = false;
    platform::display::Stage* surface_ = nullptr;  // never owns
    std::unique_ptr<dialogue::StageBlocker> blocker_;
    std::shared_ptr<dialogue::PHPDialogues> dialogues_;
    std::shared_ptr<soundService::ISoundGroup> clickGroup_;
    core::interfaces::IServiceBase* screenSource_ = nullptr;  // never owns
    platform::events::Listener blockerClickListener_ =
        platform::events::Listener::bind(this, &SystemDialogueService::onBlockerClick);
    platform::events::Listener screenSizeListener_ =
        platform::events::Listener::bind(this, &SystemDialogueService::onScreenSizeChange);
};

}  // namespace services::systemDialogueService
