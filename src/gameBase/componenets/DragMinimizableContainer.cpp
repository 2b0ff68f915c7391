/*
 * Draws and moves a foldable panel, and separately measures the frame rate. In the panel, a click
 * on the icon flips minimized_ and draw() repaints both shapes from it. A press on the bar records
 * where the panel was grabbed and starts listening on the stage, moves then set the position, and
 * the release ends the listening. The meter is independent of the panel: update() must be called
 * once per frame, and getFrameRateRatio() works from the rate it last computed.
 */
#include "gameBase/componenets/DragMinimizableContainer.hpp"

#include <cmath>

#include "platform/display/Events.hpp"
#include "platform/display/Graphics.hpp"
#include "platform/loop/EventLoop.hpp"

namespace gameBase::componenets {

using platform::display::MouseEvent;

DragMinimizableContainer::DragMinimizableContainer(int x, int y, int width, int height, int cornerRadius,
                                                   platform::display::DisplayObjectPtr content, bool contentIsVisble)
    : width_(width), height_(height), corner_(cornerRadius), content_(std::move(content)), minimized_(!contentIsVisble) {
    setX(x);
    setY(y);
    iconClick_ = platform::events::Listener::bind(this, &DragMinimizableContainer::onIconClick);
    barDown_ = platform::events::Listener::bind(this, &DragMinimizableContainer::onBarDown);
    barUp_ = platform::events::Listener::bind(this, &DragMinimizableContainer::onBarUp);
    stageMove_ = platform::events::Listener::bind(this, &DragMinimizableContainer::onStageMove);

    dragBar_ = std::make_shared<platform::display::Sprite>();
    dragBar_->buttonMode = true;
    dragBar_->addEventListener(MouseEvent::MOUSE_DOWN, barDown_);
    dragBar_->addEventListener(MouseEvent::MOUSE_UP, barUp_);
    addChild(dragBar_);

    icon_ = std::make_shared<platform::display::Sprite>();
    auto& g = icon_->graphics();
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(0, 0, 18, 18, 4);
    g.endFill();
    g.lineStyle(2, 0x570000);
    g.drawRect(9, 4, 7, 7);
    g.drawRect(4, 9, 7, 7);
    // The 18 wide icon ends 4 short of the right edge. It is added after the bar, so it lies on
    // top and receives its own clicks.
    icon_->setX(width_ - 22);
    icon_->setY(6);
    icon_->buttonMode = true;
    icon_->addEventListener(MouseEvent::CLICK, iconClick_);
    addChild(icon_);
    draw();
}

DragMinimizableContainer::~DragMinimizableContainer() { cleanup(); }

// Uses dragBar_ unchecked, so it must not run after cleanup().
void DragMinimizableContainer::draw() {
    auto& g = graphics();
    g.clear();
    auto& bar = dragBar_->graphics();
    bar.clear();
    double barCorner = corner_ - 4;
    if (!minimized_) {
        g.beginFill(0xFFFFFF, 0.5);
        g.drawRoundRect(0, 0, width_, height_, corner_);
        g.endFill();
        bar.beginFill(0xFFE600, 1);
        bar.drawRoundRect(DRAG_BAR_INSET, DRAG_BAR_INSET, width_ - 2 * DRAG_BAR_INSET, DRAG_BAR_HEIGHT, barCorner);
        bar.endFill();
    } else {
        bar.beginFill(0xFFE600, 1);
        // The folded bar keeps to the right, under the icon: at width 300 it spans 198 to 298 and
        // the icon 278 to 296.
        bar.drawRoundRect(width_ - FOLDED_WIDTH - DRAG_BAR_INSET, DRAG_BAR_INSET, FOLDED_WIDTH, DRAG_BAR_HEIGHT,
                          barCorner);
        bar.endFill();
    }
    if (content_) content_->setVisible(!minimized_);
}

void DragMinimizableContainer::minimize() {
    minimized_ = !minimized_;
    draw();
}

void DragMinimizableContainer::onIconClick(platform::events::Event&) { minimize(); }

void DragMinimizableContainer::onBarDown(platform::events::Event& e) {
    auto* mouse = dynamic_cast<MouseEvent*>(&e);
    if (!mouse || !stage()) return;
    dragging_ = true;
    // Keeping the grab offset stops the panel from jumping to the pointer. Grabbed at stageX 150
    // with x at 100, the offset is 50, so a move to 180 gives x 130.
    grabX_ = mouse->stageX - x();
    grabY_ = mouse->stageY - y();
    // The stage is remembered so that the listener is removed from the same one, even if the panel
    // has left it. Listening there keeps the drag going when the pointer outruns the bar.
    dragStage_ = stage();
    dragStage_->addEventListener(MouseEvent::MOUSE_MOVE, stageMove_);
}

void DragMinimizableContainer::onStageMove(platform::events::Event& e) {
    auto* mouse = dynamic_cast<MouseEvent*>(&e);
    if (!dragging_ || !mouse) return;
    setX(mouse->stageX - grabX_);
    setY(mouse->stageY - grabY_);
}

void DragMinimizableContainer::onBarUp(platform::events::Event&) {
    dragging_ = false;
    if (dragStage_) dragStage_->removeEventListener(MouseEvent::MOUSE_MOVE, stageMove_);
    dragStage_ = nullptr;
}

// Also run by the destructor, so a second pass must find only null pointers to skip.
void DragMinimizableContainer::cleanup() {
    content_.reset();
    if (icon_) icon_->removeEventListener(MouseEvent::CLICK, iconClick_);
    if (dragBar_) {
        dragBar_->removeEventListener(MouseEvent::MOUSE_DOWN, barDown_);
        dragBar_->removeEventListener(MouseEvent::MOUSE_UP, barUp_);
    }
    if (dragStage_) dragStage_->removeEventListener(MouseEvent::MOUSE_MOVE, stageMove_);
    dragStage_ = nullptr;
    dragging_ = false;
    icon_.reset();
    dragBar_.reset();
}

FpsAndWatcher::FpsAndWatcher(double goodFPS, double minFPS) : good_(goodFPS), min_(minFPS) { reset(); }

void FpsAndWatcher::update(platform::events::Event*) {
    ++frames_;
    ++totalFrames_;
    lastFrameTime_ = platform::loop::EventLoop::instance().getTimer();
    double elapsed = lastFrameTime_ - resetTime_;
    // An average since the last reset, not a sliding one, rounded to a tenth: 100 frames in 3000
    // ms give 33.3. During the first second the previous rate stands.
    if (elapsed > 1000) frameRate_ = std::round(frames_ * 1000.0 / elapsed * 10) / 10;
}

double FpsAndWatcher::getFrameRateRatio(double multiplier) {
    // A rate of 0 means nothing has been measured yet and must not be divided by.
    if (frameRate_ >= min_ || frameRate_ == 0) lastRatio_ = 1;
    else lastRatio_ = multiplier * (std::floor(good_ / frameRate_ * 100 + 1e-9) / 100);
    return lastRatio_;
}

void FpsAndWatcher::reset() {
    resetTime_ = lastFrameTime_ = platform::loop::EventLoop::instance().getTimer();
    frames_ = 0;
}

}  // namespace gameBase::componenets
