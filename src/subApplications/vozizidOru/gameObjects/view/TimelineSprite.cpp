/*
 * Steps small looping animations by frame number and turns each number into image alpha or
 * brightness. onEnterFrame advances the shared counter and calls the subclass's setFrame, which
 * works out its values through getLinearValue. The images are borrowed from Pool in the
 * constructors and handed back in cleanup. Cleanup also clears the pointers that setFrame tests
 * first, so a frame that arrives afterwards does nothing.
 */
#include "subApplications/vozizidOru/gameObjects/view/TimelineSprite.hpp"

#include "platform/events/Event.hpp"
#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/gameObjects/view/Pool.hpp"

namespace subApplications::vozizidOru::gameObjects::view {

using enum_::Constants;

namespace {
// An id that is not in the list gets index 0, so the sprite is then built with the first colour's
// image.
size_t colorIndex(const std::string& id) {
    for (size_t i = 0; i < Constants::COLOR_IDS.size(); ++i)
        if (Constants::COLOR_IDS[i] == id) return i;
    return 0;
}
}  // namespace

void TimelineSprite::onEnterFrame() {
    int next = frame_ + 1;
    if (next >= totalFrames_) next = 0;
    // With a total of one frame the counter wraps straight back to 0, so setFrame is not called.
    // In longer timelines frame 0 reaches setFrame only after the first wrap.
    if (next != frame_) {
        frame_ = next;
        setFrame(next);
    }
}

// The result is not clamped: t outside the range gives values below 0 or above 1, and tEnd must
// differ from tStart.
double TimelineSprite::getLinearValue(double t, double tStart, double tEnd, bool isRaising) {
    double v = (t - tStart) / (tEnd - tStart);
    return isRaising ? v : 1 - v;
}

GlowOutline::GlowOutline(const std::string& colorId) : colorId_(colorId) {
    totalFrames_ = 10;
    whiteOutline_ = Pool::getImage("outlineWhiteBright");
    colorOutline_ = Pool::getImage(Constants::COLOR_OUTLINE_IDS[colorIndex(colorId)]);
    // The white image is added first, so it lies under the coloured one and shows through as that
    // one fades.
    for (auto& i : {whiteOutline_, colorOutline_}) {
        i->setX(2);
        i->setY(1);
        addChild(i);
    }
}

void GlowOutline::setFrame(int f) {
    if (!colorOutline_) return;
    // Alpha is 1 at frame 0, 0.4 at frame 3 and 0 at frame 5, then 0.25 at frame 6 and back to 1
    // at frame 9.
    colorOutline_->setAlpha(f <= 5 ? getLinearValue(f, 0, 5, false) : getLinearValue(f, 5, 9));
}

void GlowOutline::cleanup() {
    Pool::returnToPool(whiteOutline_);
    Pool::returnToPool(colorOutline_);
    whiteOutline_ = colorOutline_ = nullptr;
    removeChildren();
}

GlowRectangle::GlowRectangle(const std::string& colorId) : colorId_(colorId) {
    totalFrames_ = 10;
    grayRectangle_ = Pool::getImage("glowGray");
    colorRectangle_ = Pool::getImage(Constants::COLOR_BACKGROUND_IDS[colorIndex(colorId)]);
    for (auto& i : {grayRectangle_, colorRectangle_}) {
        i->setX(0.5);
        i->setY(0);
        addChild(i);
    }
}

void GlowRectangle::setFrame(int f) {
    if (!colorRectangle_) return;
    colorRectangle_->setAlpha(f <= 6 ? getLinearValue(f, 0, 5) : getLinearValue(f, 5, 9));
}

void GlowRectangle::cleanup() {
    Pool::returnToPool(grayRectangle_);
    Pool::returnToPool(colorRectangle_);
    grayRectangle_ = colorRectangle_ = nullptr;
    removeChildren();
}

PreBonusAnimationSprite::PreBonusAnimationSprite(const std::string& colorId) : colorId_(colorId) {
    totalFrames_ = 19;
    colorRectangle_ = Pool::getImage(Constants::COLOR_BACKGROUND_IDS[colorIndex(colorId)]);
    addChild(colorRectangle_);
}

void PreBonusAnimationSprite::setAtomImage(platform::gpu::Image* image) {
    atomImage_ = image;
    brightness_ = 0;
    hasFilter_ = image != nullptr;
}

void PreBonusAnimationSprite::setFrame(int f) {
    if (!atomImage_) return;
    if (colorRectangle_) colorRectangle_->setAlpha(f <= 5 ? 0 : getLinearValue(f, 5, 18));
    if (f >= 18) {
        // The matrix is removed before cleanup because cleanup drops the atom pointer. The event
        // goes out last, when the glow is already back in the pool; with no atom left, later
        // frames return early and do not send it again.
        atomImage_->setColorMatrix(std::nullopt);
        cleanup();
        dispatchEvent(std::make_shared<platform::events::Event>(platform::events::Event::COMPLETE));
        return;
    }
    double b = 0;
    if (f >= 10 && f <= 14) b = getLinearValue(f, 9, 13);
    else if (f >= 15) b = getLinearValue(f, 13, 18, false);
    // The filter is never reset: the raises add up.
    brightness_ += b;
    // The sum is scaled to a colour offset added to red, green and blue. Frame 10 adds 0.25
    // (offset 63.75) and frame 11 adds 0.5, which brings the offset to 191.25.
    double o = brightness_ * 255;
    atomImage_->setColorMatrix(platform::display::ColorMatrix{1, 0, 0, 0, o, 0, 1, 0, 0, o, 0, 0, 1, 0, o, 0, 0, 0, 1, 0});
}

void PreBonusAnimationSprite::cleanup() {
    removeChildren();
    atomImage_ = nullptr;
    if (colorRectangle_) Pool::returnToPool(colorRectangle_);
    colorRectangle_ = nullptr;
}

}  // namespace subApplications::vozizidOru::gameObjects::view
