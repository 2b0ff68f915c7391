/*
 * Switches a button between its normal and disabled looks by swapping the up state, or by tinting
 * it when no disabled skin was given. upSkin_ remembers the original up shape so that enabling can
 * put it back.
 */
#include "gameBase/componenets/UISimpleButton.hpp"

#include "gameBase/utils/ColorUtil.hpp"

namespace gameBase::componenets {

UISimpleButton::UISimpleButton(platform::display::DisplayObjectPtr up, platform::display::DisplayObjectPtr over,
                               platform::display::DisplayObjectPtr down, platform::display::DisplayObjectPtr disabled,
                               platform::display::DisplayObjectPtr hitTest)
    : SimpleButton(up, over, down, hitTest ? hitTest : down), upSkin_(up), disabledSkin_(std::move(disabled)) {}

void UISimpleButton::setEnabled(bool value) {
    SimpleButton::setEnabled(value);
    if (value) showUpState();
    else showDisabledState();
}

void UISimpleButton::showDisabledState() {
    if (disabledSkin_) {
        setUpState(disabledSkin_);
    } else if (upState()) {
        // The transform is edited as a local copy, so it has to be set back to take effect.
        auto ct = upState()->colorTransform();
        utils::ColorUtil::tint(ct, 0xCCCCCC, 0.5);
        upState()->setColorTransform(ct);
    }
}

void UISimpleButton::showUpState() {
    // The skins differ only after a swap; otherwise the same shape is still in place and its tint
    // is reset instead.
    if (upSkin_ && upSkin_ != upState()) {
        setUpState(upSkin_);
    } else if (upState()) {
        auto ct = upState()->colorTransform();
        utils::ColorUtil::tint(ct, 0, 0);
        upState()->setColorTransform(ct);
    }
}

}  // namespace gameBase::componenets
