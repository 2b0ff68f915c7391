#include "subApplications/vozizidOru/gameObjects/ui/UIButton.hpp"

namespace subApplications::vozizidOru::gameObjects::ui {

namespace gpu = platform::gpu;

namespace {
// A colour-matrix tint of an image towards a colour.
void tint(gpu::Image& image, uint32_t rgb, double amount) {
    // Each channel becomes k * c + rgb * amount. White at 0.25 turns a channel of 100 into 75 +
    // 63.75 = 138.75 and leaves 255 at 255; alpha is unchanged.
    double r = ((rgb >> 16) & 0xFF) * amount, g = ((rgb >> 8) & 0xFF) * amount, b = (rgb & 0xFF) * amount;
    double k = 1 - amount;
    image.setColorMatrix(platform::display::ColorMatrix{k, 0, 0, 0, r, 0, k, 0, 0, g, 0, 0, k, 0, b, 0, 0, 0, 1, 0});
}
}  // namespace

UIButton::UIButton(gpu::TexturePtr up, gpu::TexturePtr down, gpu::TexturePtr over, gpu::TexturePtr disabled) {
    touch_ = platform::events::Listener::bind(this, &UIButton::onTouch);
    init(std::move(up), std::move(down), std::move(over), std::move(disabled));
}

UIButton::~UIButton() {
    if (listening_) removeEventListener(gpu::TouchEvent::TOUCH, touch_);
}

// Can be called again to change the textures, which also enables the button. Missing down, over or
// disabled textures fall back to up, the last two with a tint to tell them apart.
void UIButton::init(gpu::TexturePtr up, gpu::TexturePtr down, gpu::TexturePtr over, gpu::TexturePtr disabled) {
    auto make = [](const gpu::TexturePtr& t) {
        auto i = std::make_shared<gpu::Image>(t);
        if (!t) i->setBounds({0, 0, 0, 0});
        return i;
    };
    upState_ = make(up);
    downState_ = make(down ? down : up);
    overState_ = make(over ? over : up);
    if (!over) tint(*overState_, 0xFFFFFF, 0.25);
    disabledState_ = make(disabled ? disabled : up);
    if (!disabled) tint(*disabledState_, 0xCCCCCC, 0.4);
    isDown_ = isOver_ = false;
    enabled_ = true;
    // Forgets the old image so that show replaces the child.
    shown_ = nullptr;
    show(upState_);
    if (!listening_) addEventListener(gpu::TouchEvent::TOUCH, touch_), listening_ = true;
}

void UIButton::show(const std::shared_ptr<gpu::Image>& image) {
    if (shown_ == image.get()) return;
    removeChildren();
    addChild(image);
    shown_ = image.get();
}

void UIButton::setEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    if (value) {
        if (!listening_) addEventListener(gpu::TouchEvent::TOUCH, touch_), listening_ = true;
        // Also clears the down and over flags, which disabling leaves as they were.
        toUp();
    } else {
        if (listening_) removeEventListener(gpu::TouchEvent::TOUCH, touch_), listening_ = false;
        show(disabledState_);
    }
}

void UIButton::toUp() {
    if (shown_ == upState_.get()) return;
    isDown_ = isOver_ = false;
    show(upState_);
}
void UIButton::toOver() {
    isOver_ = true;
    show(overState_);
}
void UIButton::toDown() {
    isDown_ = true;
    show(downState_);
}

void UIButton::onTouch(platform::events::Event& e) {
    if (!enabled_) return;
    auto& te = static_cast<gpu::TouchEvent&>(e);
    auto touch = te.getTouch(this);
    // No touch is on the button any more, so a hover ends here.
    if (!touch) {
        if (isOver_) toUp();
        return;
    }
    const std::string& phase = touch->phase();
    if (phase == gpu::TouchPhase::HOVER) {
        if (!isOver_) toOver();
    } else if (phase == gpu::TouchPhase::BEGAN) {
        if (!isDown_) toDown();
    } else if (phase == gpu::TouchPhase::MOVED) {
        if (!isDown_) return;
        // The bounds grow by 50 on each side: x 200 with width 100 becomes 150 to 350. Leaving
        // that area clears isDown_, so coming back does not press again and ENDED sends nothing.
        auto b = getBounds(nullptr);
        b.x -= MAX_DRAG_DIST, b.y -= MAX_DRAG_DIST, b.width += 2 * MAX_DRAG_DIST, b.height += 2 * MAX_DRAG_DIST;
        if (!b.contains(touch->globalX(), touch->globalY())) toUp();
    } else if (phase == gpu::TouchPhase::ENDED) {
        if (!isDown_) return;
        toUp();
        // Sent last, after the flags are reset, so a handler sees the button released and may
        // clean it up.
        dispatchEvent(std::make_shared<platform::events::Event>(TRIGGERED, true));
    }
}

void UIButton::cleanup() {
    if (listening_) removeEventListener(gpu::TouchEvent::TOUCH, touch_), listening_ = false;
    removeChildren();
    shown_ = nullptr;
    upState_ = downState_ = overState_ = disabledState_ = nullptr;
}

}  // namespace subApplications::vozizidOru::gameObjects::ui
