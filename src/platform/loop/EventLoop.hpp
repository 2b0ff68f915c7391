#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace platform::testing {
class ManualClock;
}

namespace platform::loop {

// The rate that frame counts and animations are written for.
constexpr double FRAME_RATE = 24.0;
constexpr double FRAME_MS = 1000.0 / FRAME_RATE;

// What runs in one frame, in this order.
enum class FramePhase {
    Input = 0,      // platform input events
    Timelines = 1,  // classic clip timelines and frame scripts
    EnterFrame = 2, // enter-frame to on-stage listeners
    Animation = 3,  // animation clock (tweens, delayed calls)
    Render = 4,     // draw the GPU layer, then the classic tree
    Present = 5,
};
constexpr int FRAME_PHASE_COUNT = 6;

// The one event loop of the process. One thread (the one that runs it)
// executes frames, timers and posted completions in turn; only post() may be
// called from other threads.
//
// The loop runs either on the real clock (run()) or, in tests, on the
// manual clock of platform::testing::ManualClock, where time moves only
// when told to.
class EventLoop {
public:
    static EventLoop& instance();

    // Thread-safe: queues a task to run on the loop thread, in order.
    void post(std::function<void()> task);

    // Milliseconds since the loop started (or since reset()).
    double now() const { return now_; }
    int getTimer() const { return static_cast<int>(now_); }
    // Seconds between the last two frames.
    double lastFrameSeconds() const { return lastFrameSeconds_; }
    uint64_t frameCount() const { return frameCount_; }

    // Timers: fn runs once after ms (setTimeout) or every ms (setInterval).
    // Ids are unique and never 0; clearing an unknown or fired id is a no-op.
    uint64_t setTimeout(double ms, std::function<void()> fn);
    uint64_t setInterval(double ms, std::function<void()> fn);
    void clearTimer(uint64_t id);

    // Frame hooks run once per frame in phase order, then registration order.
    uint64_t addFrameHook(FramePhase phase, std::function<void()> fn);
    void removeFrameHook(uint64_t id);

    // Real time ------------------------------------------------------------
    void run();   // until quit()
    void quit();  // thread-safe
    bool running() const { return running_; }

    // Work handed to other threads ------------------------------------------
    // What is on its way back to the loop: local work (files, decoding,
    // SQL, hashing) from the moment it is queued until its completion is
    // posted, network transfers from their start until their completion is
    // posted, they are cancelled or their client goes away. Thread-safe.
    // The test clock waits for both to drain (ManualClock::settle) so that a
    // run reaches the same point however busy the machine is; nothing else
    // depends on them.
    enum class Work { Local = 0, Network = 1 };
    void workBegun(Work kind, size_t n = 1);
    void workEnded(Work kind, size_t n = 1);
    size_t outstanding(Work kind) const { return outstanding_[static_cast<int>(kind)].load(); }

private:
    // Stepping by hand belongs to the test clock alone
    // (platform::testing::ManualClock), so no production code can move time.
    friend class ::platform::testing::ManualClock;
    // Moves time forward by ms, running due timers at their due times,
    // frames at each frame boundary and posted tasks as they come.
    void advance(double ms);
    // Moves time forward to and through the next n frame boundaries.
    void runFrames(int n);
    // Runs the tasks posted so far (and those they post). Returns how many.
    size_t runPosted();
    // Waits (real time, at most timeoutMs) until a task is posted or work
    // handed out ends, then runs the posted tasks; false when nothing was
    // posted. For completions of real I/O in tests.
    bool waitForPosted(double timeoutMs);
    // Clears timers, hooks and queued tasks; time and frame count back to 0.
    void reset();

    EventLoop();
    void runFrame(double seconds);
    void fireDueTimers();
    double nextTimerDue() const;
    double realNowMs() const;

    struct TimerEntry {
        std::function<void()> fn;
        double interval;  // 0 for a one-shot
    };
    using TimerKey = std::pair<double, uint64_t>;
    std::map<TimerKey, TimerEntry> timers_;
    std::map<uint64_t, TimerKey> timerKeys_;
    uint64_t nextId_ = 0;

    struct Hook {
        uint64_t id;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_[FRAME_PHASE_COUNT];

    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> posted_;
    bool quitRequested_ = false;
    std::atomic<size_t> outstanding_[2] = {0, 0};
    uint64_t workEndings_ = 0;  // under mutex_

    double now_ = 0;
    // The first frame is due at once: a program shows its first picture as
    // soon as its loop starts (and, on the manual clock, at time 0).
    double nextFrameAt_ = 0;
    double lastFrameSeconds_ = 1.0 / FRAME_RATE;
    uint64_t frameCount_ = 0;
    bool running_ = false;
};

inline EventLoop& loop() { return EventLoop::instance(); }
inline int getTimer() { return EventLoop::instance().getTimer(); }

}  // namespace platform::loop
