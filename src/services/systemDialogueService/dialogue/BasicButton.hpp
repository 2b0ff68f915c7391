#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"

namespace services::systemDialogueService::dialogue {

// A label button of the boxes: the drawn symbol "GenericButton" (a left
// cap, a stretchable middle and a right cap, each with the frames 1 up,
// 2 over, 3 down), stretched to its label, with the click sound
// "AudioGeneralClick" played on every click before any other click handler
// runs.
class BasicButton : public platform::display::Sprite {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.systemDialogueService.dialogue::BasicButton";
    static constexpr const char* SKIN_SYMBOL = "GenericButton";
    static constexpr const char* CLICK_SOUND_SYMBOL = "AudioGeneralClick";

    explicit BasicButton(const std::string& label);
    ~BasicButton() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // Replaces the label's text; the layout stays.
    void setMyText(const std::string& text);
    const std::string& myText() const { return text_; }
    const std::shared_ptr<platform::display::TextField>& label() const { return label_; }
    // The drawn face, less its shadow.
    double faceWidth() const { return faceWidth_; }
    double faceHeight() const { return faceHeight_; }
    // Removes its listeners and children and forgets its parts.
    virtual void destruct();

protected:
    void showFrame(int frame);
    std::shared_ptr<platform::display::MovieClip> leftPart_, midPart_, rightPart_;

private:
    void onClickSound(platform::events::Event& event);

    std::string text_;
    std::shared_ptr<platform::display::TextField> label_;
    double faceWidth_ = 0, faceHeight_ = 0;
    bool destructed_ = false;
    platform::events::Listener soundListener_ = platform::events::Listener::bind(this, &BasicButton::onClickSound);
};

// A label button that also shows its over (2) and down (3) frames.
class BasicButtonStates : public BasicButton {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.systemDialogueService.dialogue::BasicButtonStates";

    explicit BasicButtonStates(const std::string& label);
    ~BasicButtonStates() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    void destruct() override;

private:
    void detachStates();
    void onOver(platform::events::Event&) { showFrame(2); }
    void onUp(platform::events::Event&) { showFrame(1); }
    void onDown(platform::events::Event&) { showFrame(3); }
    bool statesAttached_ = false;
    platform::events::Listener overListener_ = platform::events::Listener::bind(this, &BasicButtonStates::onOver);
    platform::events::Listener upListener_ = platform::events::Listener::bind(this, &BasicButtonStates::onUp);
    platform::events::Listener downListener_ = platform::events::Listener::bind(this, &BasicButtonStates::onDown);
};

}  // namespace services::systemDialogueService::dialogue
