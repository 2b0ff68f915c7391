#pragma once
#include <string>

#include "gameBase/interfaces/ILabelTextField.hpp"
#include "gameBase/interfaces/ITimerHandler.hpp"
#include "platform/gpu/Mesh.hpp"
#include "platform/gpu/TextField.hpp"

namespace gameBase::rewardData {
class RewardData;
}

namespace subApplications::vozizidOru::gameObjects::ui {

// The look of the HUD's texts.
struct TextFormat {
    std::string font;
    double size;
    uint32_t color;
};

// A skin picture with one text field over it.
class UIDisplay : public platform::gpu::Sprite {
public:
    UIDisplay(const std::string& assetName, const TextFormat& format, const platform::display::Rectangle& textRect);
    void setText(const std::string& text);
    const platform::gpu::TextField* textField() const { return textField_.get(); }
    virtual void cleanup();

protected:
    std::shared_ptr<platform::gpu::Image> skin_;
    std::shared_ptr<platform::gpu::TextField> textField_;
    TextFormat format_;
};

// The time field: the label the reward data's count-down writes into.
class UITimerDisplay : public UIDisplay, public gameBase::interfaces::ILabelTextField {
public:
    // Made and bound to the reward data's timer handler (none: unbound).
    static std::shared_ptr<UITimerDisplay> create(const std::string& assetName, const TextFormat& format,
                                                  const platform::display::Rectangle& textRect,
                                                  gameBase::rewardData::RewardData* rewardData);
    UITimerDisplay(const std::string& assetName, const TextFormat& format, const platform::display::Rectangle& textRect);
    void setColor(int32_t color) override;
    void setValue(const std::string& bindableId, const std::string& value) override;
    // Lets go of the handler, which then writes nowhere.
    void cleanup() override;

private:
    std::shared_ptr<gameBase::interfaces::ITimerHandler> timerHandler_;
};

// A container with a selected flag; nothing in the game makes one.
class UIToggleButton : public platform::gpu::Sprite {
public:
    bool selected = false;
    void cleanup() {}
};

}  // namespace subApplications::vozizidOru::gameObjects::ui
