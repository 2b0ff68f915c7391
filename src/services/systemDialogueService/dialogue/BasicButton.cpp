/*
 * Draws a button from a three-part skin whose middle is stretched to fit the label, and switches
 * its parts between frames as the mouse moves over it or presses it. The constructor measures the
 * label, lays out the parts and then centres the label on the face, so those steps depend on their
 * order. Clicks are passed to the dialogue service for their sound. BasicButtonStates adds the
 * mouse listeners, and destruct takes everything apart once, before or instead of the destructor's
 * own clean-up.
 */
#include "services/systemDialogueService/dialogue/BasicButton.hpp"

#include <cmath>

#include "services/systemDialogueService/SystemDialogueService.hpp"
#include "services/systemDialogueService/ServiceUtilityAccessor.hpp"
#include "services/systemDialogueService/constants/MobileConstant.hpp"
#include "services/systemDialogueService/constants/SystemDialogueConstants.hpp"
#include "services/systemDialogueService/dialogue/Symbols.hpp"

namespace services::systemDialogueService::dialogue {

namespace display = platform::display;
using constants::MobileConstant;
using constants::SystemDialogueConstants;

BasicButton::BasicButton(const std::string& label) : text_(label) {
    // Without the skin the parts stay null and the label alone gives the button its size.
    auto skin = newClip(SKIN_SYMBOL);
    if (skin) {
        leftPart_ = childClip(skin, "leftPart");
        midPart_ = childClip(skin, "midPart");
        rightPart_ = childClip(skin, "rightPart");
        addChild(skin);
    }
    showFrame(1);
    buttonMode = true;
    useHandCursor = true;
    mouseChildren = false;

    label_ = styledTextField(MobileConstant::BUTTON_FONT_SIZE, MobileConstant::FONT_COLOUR, "center", 0, true, false,
                            true);
    label_->setText(label);
    if (midPart_) midPart_->setWidth(std::ceil(label_->width()));
    // The right part overlaps the middle by one unit: a middle at 10 with width 80 puts it at 89.
    if (midPart_ && rightPart_) rightPart_->setX(midPart_->x() + midPart_->width() - 1);
    const double right = rightPart_ ? rightPart_->x() + rightPart_->width() : label_->width();
    const double midHeight = midPart_ ? midPart_->height() : label_->height();
    // The face leaves out the shadow. With a right edge of 120 and a middle 60 high it is 118 by
    // 48 (60 - 8 - 4), so a label of 80 by 30 lands at 19, 9.
    faceWidth_ = right - SystemDialogueConstants::BUTTON_SHADOW_WIDTH_ADJUST;
    faceHeight_ = midHeight - MobileConstant::BACKGROUND_SHADOW_HEIGHT - SystemDialogueConstants::BUTTON_SHADOW_HEIGHT_ADJUST;
    label_->setX(std::floor((faceWidth_ - label_->width()) / 2));
    label_->setY(std::floor((faceHeight_ - label_->height()) / 2));
    addChild(label_);

    addEventListener("click", soundListener_);
}

BasicButton::~BasicButton() {
    if (!destructed_) removeEventListener("click", soundListener_);
}

void BasicButton::setMyText(const std::string& text) {
    text_ = text;
    if (label_) label_->setText(text);
}

void BasicButton::showFrame(int frame) {
    for (auto* part : {&leftPart_, &midPart_, &rightPart_})
        if (*part) (*part)->gotoAndStop(frame);
}

// The service is looked up on each click, so a button that outlives it is merely silent.
void BasicButton::onClickSound(platform::events::Event&) {
    if (auto* service = ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE) service->playClickSound();
}

void BasicButton::destruct() {
    if (destructed_) return;
    destructed_ = true;
    removeEventListener("click", soundListener_);
    removeChildren();
    leftPart_.reset();
    midPart_.reset();
    rightPart_.reset();
    label_.reset();
}

BasicButtonStates::BasicButtonStates(const std::string& label) : BasicButton(label) {
    addEventListener("rollOver", overListener_);
    addEventListener("rollOut", upListener_);
    addEventListener("mouseUp", upListener_);
    addEventListener("mouseDown", downListener_);
    statesAttached_ = true;
}

BasicButtonStates::~BasicButtonStates() { detachStates(); }

// The flag lets both destruct and the destructor call this, while the listeners are removed once.
void BasicButtonStates::detachStates() {
    if (!statesAttached_) return;
    statesAttached_ = false;
    removeEventListener("rollOver", overListener_);
    removeEventListener("rollOut", upListener_);
    removeEventListener("mouseUp", upListener_);
    removeEventListener("mouseDown", downListener_);
}

void BasicButtonStates::destruct() {
    detachStates();
    BasicButton::destruct();
}

}  // namespace services::systemDialogueService::dialogue
