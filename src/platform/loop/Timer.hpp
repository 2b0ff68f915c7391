#pragma once
#include <cstdint>

#include "platform/events/EventDispatcher.hpp"

namespace platform::loop {

class TimerEvent : public platform::events::ClonedEvent<TimerEvent, events::Event> {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";
    explicit TimerEvent(std::string type) : ClonedEvent(std::move(type)) {}
};

// Ticks every delay ms; after repeatCount ticks (0: without end) it stops
// and sends "timerComplete". stop() loses the partial period; reset() also
// sets the count back to 0.
class Timer : public events::EventDispatcher {
public:
    Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    void reset();

    bool running() const { return timerId_ != 0; }
    int currentCount() const { return currentCount_; }
    double delay() const { return delay_; }
    void setDelay(double ms);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int n) { repeatCount_ = n; }

private:
    void schedule();
    void tick();

    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    uint64_t timerId_ = 0;
};

}  // namespace platform::loop
