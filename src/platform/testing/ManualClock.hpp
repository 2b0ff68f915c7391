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

    // A real-time bound on waits for other threads: never what a test
    // measures, only what ends a wait that would otherwise hang, so it is
    // generous enough for a slow machine under heavy load.
    static constexpr double GUARD_MS = 60000;

    // Runs posted completions until pred() holds or realTimeoutMs passes.
    bool runUntil(const std::function<bool()>& pred, double realTimeoutMs = GUARD_MS) {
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

    // Runs posted completions until no work handed to other threads is
    // outstanding and nothing more is posted: the point that every run
    // reaches, however busy the machine. Local work (files, decoding, SQL,
    // hashing) always counts; network transfers only withNetwork, since a
    // test that holds a reply on its server waits on that server instead.
    // The clock does not move. False if realTimeoutMs passed first.
    bool settle(bool withNetwork = false, double realTimeoutMs = GUARD_MS) {
        using namespace std::chrono;
        using Work = loop::EventLoop::Work;
        auto deadline = steady_clock::now() + duration<double, std::milli>(realTimeoutMs);
        auto& l = loop::EventLoop::instance();
        while (true) {
            l.runPosted();
            // Work posts its completion before it counts as ended, so once
            // nothing is outstanding an empty queue means all has come in.
            bool idle = l.outstanding(Work::Local) == 0 && (!withNetwork || l.outstanding(Work::Network) == 0);
            if (idle && l.runPosted() == 0) return true;
            if (idle) continue;
            auto left = duration<double, std::milli>(deadline - steady_clock::now()).count();
            if (left <= 0) return false;
            l.waitForPosted(left < 50 ? left : 50);
        }
    }
};

}  // namespace platform::testing
