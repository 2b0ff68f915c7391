/*
 * Lays a filled rectangle over the stage that catches mouse input, and keeps a list of timed calls
 * that can be cancelled together. createBlocker() draws the shape if needed, adds it to the stage
 * and attaches the listeners; clicks are then reported as BLOCKER_CLICK_EVENT, while the other
 * mouse events are stopped. removeBlocker() undoes all of this, and the next createBlocker() draws
 * a new shape at the current screen size.
 */
#include "services/systemDialogueService/dialogue/StageBlocker.hpp"

#include "platform/anim/Tweening.hpp"
#include "platform/display/Graphics.hpp"
#include "services/systemDialogueService/ServiceUtilityAccessor.hpp"

namespace services::systemDialogueService::dialogue {

namespace display = platform::display;

namespace {
constexpr const char* CLICKS[] = {"click", "doubleClick"};
constexpr const char* SWALLOWED[] = {"mouseDown", "mouseMove", "mouseOut",  "mouseOver",
                                     "mouseUp",   "mouseWheel", "rollOut", "rollOver"};

// The screen's size as the device reports it, else the stage's.
std::pair<double, double> screenSize(const display::Stage* stage) {
    if (auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE)
        if (auto screen = device->screenResolution()) return {screen->x, screen->y};
    if (stage) return {stage->stageWidth(), stage->stageHeight()};
    return {0, 0};
}
}  // namespace

StageBlocker::StageBlocker(display::Stage* stage) : stage_(stage) {}

// Pending calls capture this object by raw pointer, so they are cancelled before it goes.
StageBlocker::~StageBlocker() {
    killDelayedCalls();
    removeBlocker();
}

void StageBlocker::drawShape() {
    shape_ = std::make_shared<display::Sprite>();
    shape_->setName("stageBlocker");
    shape_->useHandCursor = false;
    auto [w, h] = screenSize(stage_);
    auto& g = shape_->graphics();
    g.beginFill(COLOUR, ALPHA);
    g.drawRect(0, 0, w, h);
    g.endFill();
}

// A repeated call reuses the shape and adds no second set of listeners. The stage takes the
// curtain on top of its present children, so a box meant to stay reachable has to be added after
// it.
void StageBlocker::createBlocker() {
    if (!shape_) drawShape();
    if (stage_) stage_->addChild(shape_);
    attach(true);
}

void StageBlocker::resizeBlocker() {
    if (!shape_) return;
    auto [w, h] = screenSize(stage_);
    // The drawn rectangle is redrawn rather than stretched, so a curtain
    // first drawn empty still covers the new screen.
    auto& g = shape_->graphics();
    // Without clearing, the new fill would lie over the old one, and a smaller screen would keep
    // the old extent.
    g.clear();
    g.beginFill(COLOUR, ALPHA);
    g.drawRect(0, 0, w, h);
    g.endFill();
}

void StageBlocker::removeBlocker() {
    if (!shape_) return;
    // Must come before the reset, because attach() does nothing without a shape and attached_
    // would then stay true for the next one.
    attach(false);
    shape_->removeFromParent();
    shape_.reset();
}

// Once the stage is let go, createBlocker() can still draw a shape but no longer shows it.
void StageBlocker::cleanup() {
    removeBlocker();
    stage_ = nullptr;
}

void StageBlocker::attach(bool on) {
    if (!shape_ || attached_ == on) return;
    attached_ = on;
    for (const char* type : CLICKS) {
        if (on) shape_->addEventListener(type, clickListener_);
        else shape_->removeEventListener(type, clickListener_);
    }
    for (const char* type : SWALLOWED) {
        if (on) shape_->addEventListener(type, swallowListener_);
        else shape_->removeEventListener(type, swallowListener_);
    }
}

void StageBlocker::onClick(platform::events::Event& event) {
    // Stopped first, so the click does not travel on to the curtain's parents, whatever the
    // listeners of the blocker event do.
    event.stopPropagation();
    dispatchEvent(std::make_shared<platform::events::Event>(BLOCKER_CLICK_EVENT));
}

void StageBlocker::onSwallow(platform::events::Event& event) { event.stopPropagation(); }

uint64_t StageBlocker::delayedCall(double seconds, std::function<void()> call) {
    // The id is known only after the call is scheduled, yet the lambda needs it, so both share
    // this slot, which is filled on return.
    auto id = std::make_shared<uint64_t>(0);
    *id = platform::anim::Tweening::delayedCall(seconds, [this, id, call = std::move(call)] {
        // Struck off before the call runs, so that a call which itself runs killDelayedCalls()
        // does not try to cancel itself.
        delayed_.erase(*id);
        if (call) call();
    });
    delayed_.insert(*id);
    return *id;
}

// Cancels the pending calls but spares the given id: with 3, 5 and 8 pending and 5 excepted, only
// 5 remains. erase() returns the next position, which keeps the loop valid while it removes
// entries.
void StageBlocker::killDelayedCalls(uint64_t except) {
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        if (*it == except) {
            ++it;
            continue;
        }
        platform::anim::Tweening::killDelayedCall(*it);
        it = delayed_.erase(it);
    }
}

}  // namespace services::systemDialogueService::dialogue
