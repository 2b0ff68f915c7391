/*
 * Counts frames through an event loop hook and calls the handler when the limit is reached.
 * startTimeout() adds the hook; stopAndResetTimeout() removes it and clears the count, so a
 * restart begins from zero. After destroy() the root view is null and startTimeout() does nothing.
 */
#include "services/transportHTTPService/controller/TimeoutController.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/loop/EventLoop.hpp"

namespace services::transportHTTPService::controller {

using platform::loop::EventLoop;

TimeoutController::TimeoutController(platform::display::DisplayObjectContainer* rootView,
                                     std::function<void()> onRequestTimedOut)
    : rootView_(rootView), onRequestTimedOut_(std::move(onRequestTimedOut)) {}

// The hook's lambda holds this, so the hook must go before the object does.
TimeoutController::~TimeoutController() { destroy(); }

void TimeoutController::startTimeout() {
    if (!rootView_ || hook_) return;
    hook_ = EventLoop::instance().addFrameHook(platform::loop::FramePhase::EnterFrame, [this] { onEnterFrame(); });
}

void TimeoutController::stopAndResetTimeout() {
    if (hook_) EventLoop::instance().removeFrameHook(hook_);
    hook_ = 0;
    frames_ = 0;
}

void TimeoutController::destroy() {
    stopAndResetTimeout();
    onRequestTimedOut_ = nullptr;
    rootView_ = nullptr;
}

void TimeoutController::onEnterFrame() {
    if (!hook_ || !rootView_ || !rootView_->stage()) return;
    // The count stays at the limit, so a controller refused by the frame budget tries again next
    // frame: 150 due together end as 64, 64 and 22.
    if (frames_ < TIME_OUT) ++frames_;
    if (frames_ < TIME_OUT) return;
    // Many requests that time out together end over several frames, at most
    // MAX_TIME_OUTS_PER_FRAME in each, so that no frame stalls on them.
    static uint64_t budgetFrame = ~uint64_t(0);
    static int spent = 0;
    uint64_t frame = EventLoop::instance().frameCount();
    if (frame != budgetFrame) {
        budgetFrame = frame;
        spent = 0;
    }
    if (spent >= MAX_TIME_OUTS_PER_FRAME) return;
    ++spent;
    // Stopped before the handler runs, so that a handler which calls startTimeout() keeps its new
    // hook.
    stopAndResetTimeout();
    auto handler = onRequestTimedOut_;  // the handler may destroy this controller
    if (handler) handler();
}

}  // namespace services::transportHTTPService::controller
