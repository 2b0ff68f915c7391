/*
 * Turns pointer events into a change of skin. The event type itself serves as the state name:
 * onPointer() hands it to drawButton(), which swaps the single child of skinContainer_, tints it
 * if it stands in for a missing skin, and then stretches the container. The setters for the up
 * skin and the size go through the same drawButton(), and disabling the button takes the listeners
 * away so that the disabled look stays.
 */
#include "gameBase/componenets/BaseButton.hpp"

#include "gameBase/utils/ColorUtil.hpp"
#include "platform/display/Events.hpp"

namespace gameBase::componenets {

using platform::display::MouseEvent;

namespace {
constexpr const char* POINTER_EVENTS[] = {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::MOUSE_DOWN,
                                          MouseEvent::MOUSE_UP};
}

BaseButton::BaseButton() {
    // The listener and the container must exist before setEnabled(), which registers the one and
    // draws into the other. No up skin is set yet, so that first draw shows nothing.
    pointer_ = platform::events::Listener::bind(this, &BaseButton::onPointer);
    mouseChildren = false;
    skinContainer_ = std::make_shared<platform::display::Sprite>();
    BaseButton::setEnabled(true);
    // Index 0 keeps the skin below whatever a derived button adds later.
    addChildAt(skinContainer_, 0);
}

BaseButton::~BaseButton() { listen(false); }

void BaseButton::listen(bool on) {
    for (const char* type : POINTER_EVENTS) {
        if (on) addEventListener(type, pointer_);
        else removeEventListener(type, pointer_);
    }
}

void BaseButton::setUpState(platform::display::DisplayObjectPtr s) {
    up_ = std::move(s);
    drawButton(MouseEvent::MOUSE_UP);
}

void BaseButton::setFixwidth(double w) {
    fixwidth_ = std::max(0.0, w);
    drawButton(MouseEvent::MOUSE_UP);
}

void BaseButton::setSkinHeight(double h) {
    skinHeight_ = std::max(0.0, h);
    drawButton(MouseEvent::MOUSE_UP);
}

void BaseButton::setEnabled(bool value) {
    buttonMode = value;
    useHandCursor = value;
    if (value) {
        // An owner's own "mouseOver" listener also counts as being listened to.
        if (!hasEventListener(MouseEvent::MOUSE_OVER)) listen(true);
    } else {
        listen(false);
    }
    drawButton(value ? MouseEvent::MOUSE_UP : DISABLED_STATE);
}

void BaseButton::onPointer(platform::events::Event& e) { drawButton(e.type()); }

void BaseButton::tintState(platform::display::DisplayObject& skin, double amount, int32_t color) {
    auto ct = skin.colorTransform();
    utils::ColorUtil::tint(ct, uint32_t(color), amount);
    skin.setColorTransform(ct);
}

void BaseButton::drawButton(const std::string& state) {
    // Without an up skin the state is not even recorded, so the first setUpState() still counts as
    // a change and gets drawn.
    if (up_ && state != stateType_) {
        stateType_ = state;
        skinContainer_->removeChildren();
        platform::display::DisplayObjectPtr skin;
        if (state == MouseEvent::MOUSE_UP || state == MouseEvent::MOUSE_OUT) {
            skin = up_;
            // The up skin also stands in for other states and may still carry their tint, so the
            // plain look asks for amount 0.
            tintState(*skin, 0);
        } else if (state == MouseEvent::MOUSE_OVER) {
            if (over_) {
                skin = over_;
            } else if (down_) {
                skin = down_;
                tintState(*skin, 0.1, 0xFFFFFF);
            } else {
                skin = up_;
                tintState(*skin, 0.2, 0xFFFFFF);
            }
        } else if (state == MouseEvent::MOUSE_DOWN) {
            if (down_) {
                skin = down_;
                tintState(*skin, 0);
            } else {
                skin = up_;
                tintState(*skin, 0.3, 0xFFFFFF);
            }
        } else if (state == DISABLED_STATE) {
            if (disabled_) {
                skin = disabled_;
                tintState(*skin, 0);
            } else {
                skin = up_;
                tintState(*skin, 0.5, 0xCCCCCC);
            }
        }
        if (skin) skinContainer_->addChild(skin);
    }
    // Sizing runs even when the state is unchanged. That is how setFixwidth(120) on a button
    // already in "mouseUp" takes effect: the skin stays and only the width becomes 120.
    double w = getButtonWidth();
    if (skinContainer_->width() != w && skinContainer_->numChildren() > 0) skinContainer_->setWidth(w);
    if (skinContainer_->height() != skinHeight_ && skinContainer_->numChildren() > 0)
        skinContainer_->setHeight(skinHeight_);
}

void BaseButton::cleanup() {
    // With up_ released below, later drawButton() calls no longer switch skins.
    listen(false);
    up_.reset();
    over_.reset();
    down_.reset();
    removeChildren();
}

}  // namespace gameBase::componenets
