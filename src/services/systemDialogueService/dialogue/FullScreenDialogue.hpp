#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/display/MovieClip.hpp"
#include "services/assetLoaderService/interfaces/IFileLoaderObject.hpp"
#include "services/systemDialogueService/dialogue/BasicButton.hpp"
#include "services/systemDialogueService/dialogue/DialogueBase.hpp"

namespace services::systemDialogueService::dialogue {

// Destroys a file load on the next turn of the loop.
void releaseLater(services::assetLoaderService::interfaces::IFileLoaderObjectPtr file);

// The full-screen award box (popup type 4): its look is a skin library
// fetched from the asset host when the box is asked for,
//   <ASSETS_URL>/alib/skin/system-dialogue/<skin name>.alib
// whose root holds the clip "skin" with, each optional, the text field
// "message", the clip "okButtonHolder" (the button's centre), the clip
// "iconHolder" and the sound clip "soundHolder". The skin is shown large
// and centred, with the message, the icon and one button ("Collect" for
// "game-award", "OK" for the others); the box closes on that button, on a
// click on the skin one second after it appeared, or on the curtain (the
// service's part). It runs none of the record's callbacks. Its base is
// made without prompt, type or modality, so it reports the empty prompt
// and modality and popup type 0, and ranks above every other box.
//
// Skin names are data from the server: only names of lower-case letters,
// digits and hyphens (1 to 64 of them) are taken (isValidSkinName); the
// library is data only. A skin that cannot be had closes the box and hands
// its message to a plain informational box.
class FullScreenDialogue : public DialogueBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.systemDialogueService.dialogue::FullScreenDialogue";
    // The asset host's folder of the award skins under its library folder.
    static constexpr const char* SKIN_FOLDER = "/skin/system-dialogue/";

    FullScreenDialogue(core::interfaces::ICore* core, SystemDialogueService* service, std::string prompt,
                       uint32_t popupType, uint32_t modalType, DialogueParamsPtr params = nullptr,
                       std::string iconUrl = "",
                       std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon> icon = nullptr);
    ~FullScreenDialogue() override;

    // Whether a skin name may become a library address.
    static bool isValidSkinName(const std::string& name);
    // The skin library's address, or "" without the asset host's setting.
    static std::string skinUrl(const std::string& skinName);

    // Starts the skin's load (the factory calls it once the box is made).
    void loadSkin();

    void centerWindow() override;
    void addIcon(const std::string& = "", double = 0, double = 0, double = 1) override {}
    std::optional<platform::display::Point> iconScreenPosition() const override { return platform::display::Point{0, 0}; }
    void setMinMsgTextfieldWidth(double) override {}
    void setMaxMsgTextfieldWidth(double) override {}
    void destruct() override;

    // Fits the skin into its share of the screen, keeping its proportions.
    void scaleAsset();
    void removeDialogueWindow(platform::events::Event* event = nullptr);
    void showWindow() {}
    void setIconUrl(const std::string&) {}
    bool addButton(const std::string&, const std::function<void()>&) { return false; }

    const std::string& skinName() const { return skinName_; }
    const std::string& message() const { return message_; }
    const std::shared_ptr<platform::display::MovieClip>& skin() const { return skin_; }
    const std::vector<std::shared_ptr<BasicButton>>& buttons() const { return buttons_; }
    // Whether a click on the box closes it (one second after the skin came).
    bool clickToCloseArmed() const { return clickArmed_; }

private:
    void listenToFile(bool on);
    void onSkinLoaded(platform::events::Event& event);
    void onSkinNotLoaded(platform::events::Event& event);
    void onClick(platform::events::Event& event);
    void killDelayedCalls();
    void armClick(bool on);

    SystemDialogueService* service_;  // never owns
    DialogueParamsPtr params_;
    std::string skinName_;
    std::string message_;
    uint32_t askedModality_;
    services::assetLoaderService::interfaces::IFileLoaderObjectPtr file_;
    std::shared_ptr<platform::display::MovieClip> skin_;
    std::vector<std::shared_ptr<BasicButton>> buttons_;
    std::set<uint64_t> delayed_;
    bool clickArmed_ = false;
    bool destructed_ = false;
    bool inFileEvent_ = false;
    platform::events::Listener loadedListener_ = platform::events::Listener::bind(this, &FullScreenDialogue::onSkinLoaded);
    platform::events::Listener notLoadedListener_ =
        platform::events::Listener::bind(this, &FullScreenDialogue::onSkinNotLoaded);
    platform::events::Listener clickListener_ = platform::events::Listener::bind(this, &FullScreenDialogue::onClick);
};

}  // namespace services::systemDialogueService::dialogue
