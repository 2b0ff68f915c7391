/*
 * Declares the base for skinned buttons: derived classes steer it by overriding drawButton() and
 * getButtonWidth(), while the skins and the current state stay private and are read through
 * accessors.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/events/Event.hpp"

namespace gameBase::componenets {

// A button that shows one of up to four state skins, stretched to its
// size, and tints the up or down skin for a state without a skin of its own.
class BaseButton : public platform::display::Sprite {
public:
    // Shares the state parameter with the mouse event types, so it must differ from all four of
    // them.
    static constexpr const char* DISABLED_STATE = "BaseButton.DISABLED_STATE";

    BaseButton();
    ~BaseButton() override;

    const platform::display::DisplayObjectPtr& upState() const { return up_; }
    void setUpState(platform::display::DisplayObjectPtr s);
    const platform::display::DisplayObjectPtr& downState() const { return down_; }
    // Only stored: unlike setUpState(), this draws nothing, so the skin appears when the button
    // next enters a state that uses it.
    void setDownState(platform::display::DisplayObjectPtr s) { down_ = std::move(s); }
    const platform::display::DisplayObjectPtr& overState() const { return over_; }
    void setOverState(platform::display::DisplayObjectPtr s) { over_ = std::move(s); }
    const platform::display::DisplayObjectPtr& disabledState() const { return disabled_; }
    void setDisabledState(platform::display::DisplayObjectPtr s) { disabled_ = std::move(s); }

    double fixwidth() const { return fixwidth_; }
    // Negative sizes are raised to 0.
    void setFixwidth(double w);
    double skinHeight() const { return skinHeight_; }
    void setSkinHeight(double h);

    virtual void setEnabled(bool value);
    virtual void cleanup();

    const std::string& stateType() const { return stateType_; }
    const std::shared_ptr<platform::display::Sprite>& skinContainer() const { return skinContainer_; }

protected:
    virtual void drawButton(const std::string& state = "mouseUp");
    static void tintState(platform::display::DisplayObject& skin, double amount = 0.5, int32_t color = 0xCCCCCC);
    // Asked on each draw, so an override may return a width that changes with its content.
    virtual double getButtonWidth() const { return fixwidth_; }

    double fixwidth_ = 0;
    double skinHeight_ = 0;

private:
    void onPointer(platform::events::Event& e);
    void listen(bool on);

    platform::display::DisplayObjectPtr up_, down_, over_, disabled_;
    // The last state drawn, empty until there is an up skin to draw.
    std::string stateType_;
    std::shared_ptr<platform::display::Sprite> skinContainer_;
    // One listener serves all four pointer events; the same object is needed to remove them again.
    platform::events::Listener pointer_;
};

}  // namespace gameBase::componenets
