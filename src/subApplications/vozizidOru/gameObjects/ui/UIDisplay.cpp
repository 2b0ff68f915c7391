/*
 * Puts a text field over an optional skin picture, and extends that with a time field which a
 * timer handler writes into. UITimerDisplay::create makes the object and then registers it as the
 * handler's label; the handler's values reach the same setText the plain displays use. cleanup
 * breaks that link before the text field goes.
 */
#include "subApplications/vozizidOru/gameObjects/ui/UIDisplay.hpp"

#include "gameBase/rewardData/RewardData.hpp"
#include "gameBase/rewardData/TimerHandler.hpp"
#include "subApplications/vozizidOru/resource/Assets.hpp"

namespace subApplications::vozizidOru::gameObjects::ui {

UIDisplay::UIDisplay(const std::string& assetName, const TextFormat& format,
                     const platform::display::Rectangle& textRect)
    : format_(format) {
    auto* assets = resource::Assets::getInstance();
    // Added before the text field so that it lies behind it. Without a texture the text stands
    // alone.
    if (auto t = assets ? assets->getTexture(assetName) : nullptr) addChild(skin_ = std::make_shared<platform::gpu::Image>(t));
    textField_ = std::make_shared<platform::gpu::TextField>(textRect.width, textRect.height, "0", format.font,
                                                            format.size, format.color);
    textField_->setX(textRect.x);
    textField_->setY(textRect.y);
    textField_->setTouchable(false);
    // One line that shrinks to fit its box: a long score stays whole.
    textField_->setWordWrap(false);
    textField_->setAutoScale(true);
    addChild(textField_);
}

void UIDisplay::setText(const std::string& text) {
    // After cleanup there is no field, and the text is dropped.
    if (textField_) textField_->setText(text);
}

void UIDisplay::cleanup() {
    removeChildren();
    skin_ = nullptr;
    textField_ = nullptr;
}

std::shared_ptr<UITimerDisplay> UITimerDisplay::create(const std::string& assetName, const TextFormat& format,
                                                       const platform::display::Rectangle& textRect,
                                                       gameBase::rewardData::RewardData* rewardData) {
    // Binding happens here and not in the constructor because the handler is given a shared_ptr to
    // the finished object.
    auto d = std::make_shared<UITimerDisplay>(assetName, format, textRect);
    if (rewardData) {
        d->timerHandler_ = rewardData->getTimerHandler();
        d->timerHandler_->setLabelTextField(d);
    }
    return d;
}

UITimerDisplay::UITimerDisplay(const std::string& assetName, const TextFormat& format,
                               const platform::display::Rectangle& textRect)
    : UIDisplay(assetName, format, textRect) {}

void UITimerDisplay::setColor(int32_t color) {
    // Keeps the low 24 bits: -65536, which is 0xFFFF0000, becomes 0xFF0000.
    format_.color = uint32_t(color) & 0xFFFFFF;
    if (textField_) textField_->setColor(format_.color);
}

void UITimerDisplay::setValue(const std::string&, const std::string& value) { setText(value); }

void UITimerDisplay::cleanup() {
    // Detaches only while this is still the handler's label, so a display that has since taken its
    // place keeps receiving the time.
    if (timerHandler_ && timerHandler_->labelTextField().get() == this) timerHandler_->setLabelTextField(nullptr);
    timerHandler_ = nullptr;
    UIDisplay::cleanup();
}

}  // namespace subApplications::vozizidOru::gameObjects::ui
