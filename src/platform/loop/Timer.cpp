#include "platform/loop/Timer.hpp"

#include <algorithm>

#include "platform/loop/EventLoop.hpp"

namespace platform::loop {

Timer::Timer(double delayMs, int repeatCount) : delay_(delayMs), repeatCount_(repeatCount) {}

Timer::~Timer() { stop(); }

void Timer::start() {
    if (running()) return;
    schedule();
}

// At least a millisecond between ticks, like intervals: a shorter delay
// would tick for ever without time moving on.
void Timer::schedule() {
    timerId_ = EventLoop::instance().setTimeout(std::max(1.0, delay_), [this] { tick(); });
}

void Timer::stop() {
    if (timerId_) EventLoop::instance().clearTimer(timerId_);
    timerId_ = 0;
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::setDelay(double ms) {
    delay_ = ms;
    if (running()) {
        stop();
        schedule();
    }
}

void Timer::tick() {
    timerId_ = 0;
    ++currentCount_;
    bool complete = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    if (!complete) schedule();
    // The timer may be destroyed by a listener; keep it alive when shared.
    auto keep = weak_from_this().lock();
    dispatchEvent(std::make_shared<TimerEvent>(TimerEvent::TIMER));
    if (complete) dispatchEvent(std::make_shared<TimerEvent>(TimerEvent::TIMER_COMPLETE));
}

}  // namespace platform::loop
