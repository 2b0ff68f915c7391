/*
 * Shows a fraction as a liquid level behind a mask. fillLiquid() first picks the surface animation
 * for the fraction, then tweens the liquid's y and height, and each tween update carries the
 * surface along and starts its animation if needed. The juggler shares the running tween, whose
 * callback points back here, so a tween is taken out of the juggler before it is replaced or this
 * object goes.
 */
#include "subApplications/vozizidOru/gameObjects/gameView/Flask.hpp"

#include <algorithm>
#include <string>

#include "gameBase/assets/SoundScheduler.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/Factory.hpp"
#include "subApplications/vozizidOru/resource/Assets.hpp"

namespace subApplications::vozizidOru::gameObjects::gameView {

using characterBaseObjects::Factory;
namespace gpu = platform::gpu;

Flask* Flask::instance = nullptr;

namespace {

// Only the mask's texels whose alpha reaches the threshold count as its shape.
class MaskEffect : public gpu::MeshEffect {
public:
    explicit MaskEffect(double t) : t_(t) {}
    double alphaThreshold(const gpu::Mesh&) const override { return t_; }

private:
    double t_;
};
class MaskStyle : public gpu::MeshStyle {
public:
    explicit MaskStyle(double t) : t_(t) {}
    std::unique_ptr<gpu::MeshEffect> createEffect() const override { return std::make_unique<MaskEffect>(t_); }

private:
    double t_;
};

std::shared_ptr<gpu::Image> picture(const std::string& name) {
    auto* assets = resource::Assets::getInstance();
    auto t = assets ? assets->getTexture(name) : nullptr;
    return t ? std::make_shared<gpu::Image>(t) : nullptr;
}

}  // namespace

Flask::Flask() {
    instance = this;
    back_ = picture("backGlass");
    front_ = picture("frontGlass");
    mask_ = picture("flaskMask");
    liquid_ = picture("liquid");
    // An empty picture of zero size stands in, so the later code can use mask_ and liquid_ without
    // null tests.
    if (!mask_) mask_ = std::make_shared<gpu::Image>(nullptr), mask_->setBounds({0, 0, 0, 0});
    if (!liquid_) liquid_ = std::make_shared<gpu::Image>(nullptr), liquid_->setBounds({0, 0, 0, 0});
    if (front_) front_->setY(6);
    mask_->setX(5.5);
    mask_->setY(19.5);
    mask_->setStyle(std::make_shared<MaskStyle>(MASK_THRESHOLD));
    if (back_) addChild(back_);
    addChild(mask_);
    addChild(liquid_);
    if (front_) addChild(front_);
    liquid_->setMask(mask_);
    glow_ = Factory::createCharacterForXmlAssetName("flask-glowing-liquid.xml");
    // Empty at start.
    liquid_->setX(mask_->x());
    liquid_->setHeight(mask_->height() * MIN_FILL);
    liquid_->setY(LIQUID_BOTTOM - mask_->height() * MIN_FILL);
}

Flask::~Flask() {
    if (tween_) platform::anim::defaultJuggler().remove(tween_.get());
    // A newer Flask may have taken the pointer over; only the one it still names clears it.
    if (instance == this) instance = nullptr;
}

// Neighbouring ranges share their bound and the first match wins, so a bound belongs to the lower
// stage: 0.26 gives 1, while 0.3 gives 2. Stage 0 has no surface.
int Flask::stageFor(double t) {
    for (int i = 0; i < 5; ++i)
        if (STAGE_BOUNDS[size_t(i)] <= t && t <= STAGE_BOUNDS[size_t(i) + 1]) return i;
    return 0;
}

int Flask::liquidIndex() const { return getChildIndex(liquid_.get()); }

void Flask::showStage(int stage) {
    if (stage == stage_) return;
    if (current_) {
        current_->addRemoveEnterFrameListener(false);
        current_->setMask(nullptr);
        current_->removeFromParent();
        current_ = nullptr;
    }
    // Recorded before the surface is built, so one that cannot be built is not tried again until
    // the stage changes.
    stage_ = stage;
    if (stage == 0) return;
    // Each surface is built on first use and then kept here, which keeps the raw pointer current_
    // valid after the surface leaves the display.
    auto& s = surfaces_[size_t(stage)];
    if (!s) s = Factory::createCharacterForXmlAssetName("flask-liquid-animation-" + std::to_string(stage) + ".xml");
    if (!s) return;
    // Inserting at the liquid's index pushes the liquid one place up, so the surface is drawn just
    // behind it.
    addChildAt(s, liquidIndex());
    s->setMask(mask_);
    current_ = s.get();
}

void Flask::followLiquid() {
    if (!current_) return;
    current_->setY(liquid_->y() + SURFACE_OFFSET);
    if (!current_->isAnimating()) current_->addRemoveEnterFrameListener(true);
}

void Flask::fillLiquid(double t) {
    showStage(stageFor(t));
    double f = std::max(MIN_FILL, t);
    // The height is a share of the mask's height and y follows from the fixed bottom. With a mask
    // 200 high, t = 0.5 gives height 100 and y 161.
    double height = mask_->height() * f;
    double y = LIQUID_BOTTOM - height;
    auto& juggler = platform::anim::defaultJuggler();
    if (tween_) juggler.remove(tween_.get());
    tween_ = nullptr;
    if (f > MIN_FILL) {
        // Once shown, the glow stays through later fills and goes only when the fraction is back
        // at MIN_FILL or below.
        if (t >= GLOW_THRESHOLD && glow_ && !glowShown()) {
            addChildAt(glow_, liquidIndex());
            glow_->addRemoveEnterFrameListener(true);
        }
        tween_ = std::make_shared<platform::anim::Tween>(liquid_, FILL_TIME, "easeOutExpo");
        // Both values run in one tween with one easing, so y + height stays at LIQUID_BOTTOM on
        // the way and the liquid's foot does not move.
        tween_->animate("y", y).animate("height", height);
        tween_->onUpdate = [this] { followLiquid(); };
        juggler.add(tween_);
    } else {
        liquid_->setHeight(height);
        liquid_->setY(y);
        if (glowShown()) {
            glow_->addRemoveEnterFrameListener(false);
            glow_->removeFromParent();
        }
    }
}

void Flask::activateFlask() {
    gameBase::assets::SoundScheduler::playSound("boil1");
}

void Flask::cleanup() {
    if (tween_) platform::anim::defaultJuggler().remove(tween_.get());
    tween_ = nullptr;
    for (auto& s : surfaces_)
        if (s) s->setMask(nullptr), s->cleanup();
    if (glow_) glow_->cleanup();
    if (liquid_) liquid_->setMask(nullptr);
    removeChildren();
    current_ = nullptr;
}

}  // namespace subApplications::vozizidOru::gameObjects::gameView
