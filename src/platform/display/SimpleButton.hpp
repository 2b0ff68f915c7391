#pragma once
#include "platform/display/DisplayObject.hpp"

namespace platform::display {

// A four-state button: shows up, over or down as the pointer moves over and
// presses it; the hit-test state (else the shown one) decides where it is hit.
class SimpleButton : public DisplayObjectContainer {
public:
    SimpleButton(DisplayObjectPtr upState = nullptr, DisplayObjectPtr overState = nullptr,
                 DisplayObjectPtr downState = nullptr, DisplayObjectPtr hitTestState = nullptr);
    ~SimpleButton() override;

    const DisplayObjectPtr& upState() const { return up_; }
    const DisplayObjectPtr& overState() const { return over_; }
    const DisplayObjectPtr& downState() const { return down_; }
    const DisplayObjectPtr& hitTestState() const { return hit_; }
    void setUpState(DisplayObjectPtr s);
    void setOverState(DisplayObjectPtr s);
    void setDownState(DisplayObjectPtr s);
    void setHitTestState(DisplayObjectPtr s) { hit_ = std::move(s); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool useHandCursor = true;
    // "up", "over" or "down".
    const char* state() const { return state_; }

    DisplayObject* hitTest(Point local) override;

private:
    void show(const char* state);
    void onEvent(events::Event& e);
    DisplayObjectPtr up_, over_, down_, hit_;
    const char* state_ = "up";
    bool enabled_ = true;
    bool inside_ = false, pressed_ = false;
    events::Listener listener_;
};

}  // namespace platform::display
