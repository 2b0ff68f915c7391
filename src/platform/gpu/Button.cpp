/*
 * Shows a button as an image with a text label over it and turns touch phases into states and a
 * "triggered" event. Touch events reach onTouch(), which calls setState() to swap the image's
 * texture. Disabling sets the state and also makes onTouch() ignore touches.
 */
#include "platform/gpu/Button.hpp"

namespace platform::gpu {

Button::Button(TexturePtr upState, const std::string& text, TexturePtr downState, TexturePtr overState,
               TexturePtr disabledState)
    : up_(std::move(upState)), down_(std::move(downState)), over_(std::move(overState)),
      disabled_(std::move(disabledState)) {
    body_ = std::make_shared<Image>(up_);
    addChild(body_);
    label_ = std::make_shared<TextField>(body_->width(), body_->height(), text);
    label_->setTouchable(false);
    addChild(label_);
    // The listener captures a bare this, so the destructor has to remove it.
    listener_ = events::Listener([this](events::Event& e) { onTouch(e); });
    addEventListener(TouchEvent::TOUCH, listener_);
}

Button::~Button() { removeEventListener(TouchEvent::TOUCH, listener_); }

const std::string& Button::text() const { return label_->text(); }
void Button::setText(const std::string& t) { label_->setText(t); }

void Button::setState(const std::string& s) {
    // The state is recorded even when it has no texture of its own; the up texture is then shown.
    state_ = s;
    TexturePtr t = up_;
    if (s == "down" && down_) t = down_;
    else if (s == "over" && over_) t = over_;
    else if (s == "disabled" && disabled_) t = disabled_;
    if (t && t != body_->texture()) body_->setTexture(t);
}

void Button::setEnabled(bool v) {
    enabled_ = v;
    setState(v ? "up" : "disabled");
}

void Button::onTouch(events::Event& e) {
    auto* te = dynamic_cast<TouchEvent*>(&e);
    if (!te || !enabled_) return;
    TouchPtr touch = te->getTouch(this);
    if (!touch) {
        setState("up");
        return;
    }
    const std::string& ph = touch->phase();
    if (ph == TouchPhase::HOVER) {
        setState("over");
    } else if (ph == TouchPhase::BEGAN && state_ != "down") {
        setState("down");
    } else if (ph == TouchPhase::MOVED) {
        // Measured in stage coordinates. With the default distance of 50, a button spanning x 100
        // to 200 stays down from 50 to 250; moving back within range presses it again.
        draw::Rectangle b = getBounds(stage());
        draw::Point p = touch->getLocation(stage());
        bool near = p.x >= b.x - maxDragDistance && p.y >= b.y - maxDragDistance &&
                    p.x <= b.right() + maxDragDistance && p.y <= b.bottom() + maxDragDistance;
        setState(near ? "down" : "up");
    } else if (ph == TouchPhase::ENDED && state_ == "down") {
        // A release counts only while down, so letting go after dragging too far sends nothing.
        setState("up");
        // A listener may drop the last reference to the button; this one holds it until the
        // dispatch is over.
        auto keep = weak_from_this().lock();
        dispatchEvent(std::make_shared<events::Event>(TRIGGERED, true));
    }
}

}  // namespace platform::gpu
