#include "services/transportHTTPService/controller/TimeoutController.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/loop/EventLoop.hpp"

namespace services::transportHTTPService::controller {

using platform::loop::EventLoop;

TimeoutController::TimeoutController(platform::display::DisplayObjectContainer* rootView,
                                     std::function<void()> onRequestTimedOut)
    : rootView_(rootView), onRequestTimedOut_(std::move(onRequestTimedOut)) {}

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
    if (++frames_ < TIME_OUT) return;
    stopAndResetTimeout();
    auto handler = onRequestTimedOut_;  // the handler may destroy this controller
    if (handler) handler();
}

}  // namespace services::transportHTTPService::controller
