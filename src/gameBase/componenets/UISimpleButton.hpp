#pragma once
#include <memory>

#include "platform/display/SimpleButton.hpp"

namespace gameBase::componenets {

// The runtime's four-state button with a disabled look added; without a
// hit-test shape the down shape is hit.
class UISimpleButton : public platform::display::SimpleButton {
public:
    UISimpleButton(platform::display::DisplayObjectPtr up = nullptr, platform::display::DisplayObjectPtr over = nullptr,
                   platform::display::DisplayObjectPtr down = nullptr,
                   platform::display::DisplayObjectPtr disabled = nullptr,
                   platform::display::DisplayObjectPtr hitTest = nullptr);
    void setEnabled(bool value);

protected:
    void showDisabledState();
    void showUpState();

private:
    platform::display::DisplayObjectPtr upSkin_, disabledSkin_;
};

}  // namespace gameBase::componenets
