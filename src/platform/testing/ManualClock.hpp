#pragma once
#include <chrono>
#include <functional>

#include "platform/loop/EventLoop.hpp"

namespace platform::testing {

// Puts the process's event loop on a manual clock for the life of the
// object: time moves only through advance()/runFrames(). Work done on other
// threads (SQL, HTTP) still completes through posted tasks; runUntil()
// waits for those in real time without moving the manual clock.
class ManualClock {
public:
    ManualClock() {
        loop::EventLoop::instance().reset();
    }
    ~ManualClock() { loop::EventLoop::instance().reset(); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void advance(double ms) { loop::EventLoop::instance().advance(ms); }
    void runFrames(int n) { loop::EventLoop::instance().runFrames(n); }
    size_t runPosted() { return loop::EventLoop::instance().runPosted(); }
    // Runs the tasks posted so far without a clock of one's own (a helper
    // that shares the test's clock).
    static size_t runPostedTasks() { return loop::EventLoop::instance().runPosted(); }
    double now() const { return loop::EventLoop::instance().now(); }
    uint64_t frameCount() const { return loop::EventLoop::instance().frameCount(); }

    // Runs posted completions until pred() holds or realTimeoutMs passes.
    bool runUntil(const std::function<bool()>& pred, double realTimeoutMs = 10000) {
        using namespace std::chrono;
        auto deadline = steady_clock::now() + duration<double, std::milli>(realTimeoutMs);
        auto& l = loop::EventLoop::instance();
        l.runPosted();
        while (!pred()) {
            auto left = duration<double, std::milli>(deadline - steady_clock::now()).count();
            if (left <= 0) return false;
            l.waitForPosted(left < 50 ? left : 50);
        }
        return true;
    }
};

}  // namespace platform::testing
