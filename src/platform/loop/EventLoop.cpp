/*
 * Runs frames, timers and posted tasks one after another on a single thread, against either the
 * steady clock (run) or a clock moved by hand (advance). Both drivers share now_ and nextFrameAt_
 * and go through the same runPosted, fireDueTimers and runFrame. Other threads reach the loop
 * through the task queue and the quit flag, both under mutex_, with cv_ to wake a sleeping loop.
 * Timers, hooks and the time itself have no lock and belong to the loop thread.
 */
#include "platform/loop/EventLoop.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace platform::loop {

EventLoop& EventLoop::instance() {
    static EventLoop loop;
    return loop;
}

EventLoop::EventLoop() = default;

double EventLoop::realNowMs() const {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void EventLoop::post(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        posted_.push_back(std::move(task));
    }
    cv_.notify_all();
}

size_t EventLoop::runPosted() {
    size_t n = 0;
    while (true) {
        // One task at a time is taken out under the lock and called without it, so a task may
        // itself call post(); what it posts still runs in this same call.
        std::function<void()> task;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (posted_.empty()) break;
            task = std::move(posted_.front());
            posted_.pop_front();
        }
        task();
        ++n;
    }
    return n;
}

bool EventLoop::waitForPosted(double timeoutMs) {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Work that ends wakes the waiter too: what it waits for may be done.
        const uint64_t ended = workEndings_;
        cv_.wait_for(lock, std::chrono::duration<double, std::milli>(timeoutMs),
                     [&] { return !posted_.empty() || workEndings_ != ended; });
        if (posted_.empty()) return false;
    }
    runPosted();
    return true;
}

void EventLoop::workBegun(Work kind, size_t n) { outstanding_[static_cast<int>(kind)] += n; }

void EventLoop::workEnded(Work kind, size_t n) {
    {
        // Under the lock, so that a waiter that has just found nothing
        // posted cannot miss the wake-up.
        std::lock_guard<std::mutex> lock(mutex_);
        outstanding_[static_cast<int>(kind)] -= n;
        ++workEndings_;
    }
    cv_.notify_all();
}

uint64_t EventLoop::setTimeout(double ms, std::function<void()> fn) {
    uint64_t id = ++nextId_;
    // The id breaks ties: timers due at the same moment fire in the order they were set. A
    // negative delay counts as 0.
    TimerKey key{now_ + std::max(0.0, ms), id};
    timers_.emplace(key, TimerEntry{std::move(fn), 0});
    timerKeys_.emplace(id, key);
    return id;
}

uint64_t EventLoop::setInterval(double ms, std::function<void()> fn) {
    uint64_t id = ++nextId_;
    // With a period of 0 the timer would stay due at the same now_, and the loop in fireDueTimers
    // would not end.
    double interval = std::max(1.0, ms);
    TimerKey key{now_ + interval, id};
    timers_.emplace(key, TimerEntry{std::move(fn), interval});
    timerKeys_.emplace(id, key);
    return id;
}

void EventLoop::clearTimer(uint64_t id) {
    auto it = timerKeys_.find(id);
    if (it == timerKeys_.end()) return;
    timers_.erase(it->second);
    timerKeys_.erase(it);
}

double EventLoop::nextTimerDue() const {
    return timers_.empty() ? std::numeric_limits<double>::infinity() : timers_.begin()->first.first;
}

void EventLoop::fireDueTimers() {
    while (!timers_.empty() && timers_.begin()->first.first <= now_) {
        auto it = timers_.begin();
        TimerKey key = it->first;
        uint64_t id = key.second;
        std::function<void()> fn;
        if (it->second.interval > 0) {
            // Rescheduled before it is called, so that the callback can clear its own timer; fn is
            // copied because that clearing destroys the entry. The next due time counts from the
            // last one, not from now_: a 10 ms interval due at 100 with now_ at 135 fires for 100,
            // 110, 120 and 130, and is next due at 140.
            fn = it->second.fn;
            TimerKey next{key.first + it->second.interval, id};
            TimerEntry entry = std::move(it->second);
            timers_.erase(it);
            timers_.emplace(next, std::move(entry));
            timerKeys_[id] = next;
        } else {
            fn = std::move(it->second.fn);
            timers_.erase(it);
            timerKeys_.erase(id);
        }
        if (fn) fn();
    }
}

uint64_t EventLoop::addFrameHook(FramePhase phase, std::function<void()> fn) {
    uint64_t id = ++nextId_;
    hooks_[static_cast<int>(phase)].push_back(Hook{id, std::move(fn)});
    return id;
}

void EventLoop::removeFrameHook(uint64_t id) {
    // The entry is emptied but stays in place, since a hook may remove itself or another one while
    // runFrame walks the list by index.
    for (auto& list : hooks_) {
        for (auto& h : list)
            if (h.id == id) h.fn = nullptr;  // swept after the frame
    }
}

void EventLoop::runFrame(double seconds) {
    ++frameCount_;
    lastFrameSeconds_ = seconds;
    for (int p = 0; p < FRAME_PHASE_COUNT; ++p) {
        if (p == static_cast<int>(FramePhase::Timelines)) {
            runPosted();
            fireDueTimers();
        }
        // Hooks added during this phase first run in the next frame.
        size_t count = hooks_[p].size();
        for (size_t i = 0; i < count && i < hooks_[p].size(); ++i) {
            // A copy, because the callback may add hooks and so move the vector's storage, or
            // remove itself. The second bound of the loop covers a list that a reset() during the
            // callback has cleared.
            auto fn = hooks_[p][i].fn;
            if (fn) fn();
        }
    }
    for (auto& list : hooks_)
        list.erase(std::remove_if(list.begin(), list.end(), [](const Hook& h) { return !h.fn; }), list.end());
}

void EventLoop::run() {
    running_ = true;
    // Lets now_ go on from its present value instead of jumping to the steady clock's.
    double originReal = realNowMs() - now_;
    // Every frame, the first one as well, counts one period at least; the
    // game's animations are written in frames.
    double lastFrameReal = realNowMs() - FRAME_MS;
    nextFrameAt_ = now_;
    while (true) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (quitRequested_) {
                // Taken back, so that a later run() starts normally; a quit() made before run()
                // ends it before its first frame.
                quitRequested_ = false;
                break;
            }
        }
        now_ = realNowMs() - originReal;
        // A due frame runs the posted tasks and the timers in its own
        // phase, after the input; between frames they run as they come.
        if (now_ < nextFrameAt_) {
            runPosted();
            fireDueTimers();
        }
        if (now_ >= nextFrameAt_) {
            double real = realNowMs();
            runFrame((real - lastFrameReal) / 1000.0);
            lastFrameReal = real;
            nextFrameAt_ += FRAME_MS;
            if (nextFrameAt_ < now_) nextFrameAt_ = now_ + FRAME_MS;  // fell behind: skip, don't burst
            continue;
        }
        double wake = std::min(nextFrameAt_, nextTimerDue());
        std::unique_lock<std::mutex> lock(mutex_);
        double wait = wake - (realNowMs() - originReal);
        // Looked at under the lock that post() and quit() take, so that neither can slip in
        // unnoticed before the sleep.
        if (wait > 0 && posted_.empty() && !quitRequested_)
            cv_.wait_for(lock, std::chrono::duration<double, std::milli>(wait),
                         [&] { return !posted_.empty() || quitRequested_; });
    }
    running_ = false;
}

void EventLoop::quit() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quitRequested_ = true;
    }
    cv_.notify_all();
}


void EventLoop::advance(double ms) {
    double target = now_ + std::max(0.0, ms);
    runPosted();
    while (true) {
        double next = std::min(nextFrameAt_, nextTimerDue());
        if (next > target) break;
        // A timer or frame that is already overdue must not turn the clock back.
        now_ = std::max(now_, next);
        runPosted();
        fireDueTimers();
        if (nextFrameAt_ <= now_) {
            // Boundaries at whole multiples of the frame period, free of drift.
            nextFrameAt_ = (std::floor(now_ / FRAME_MS + 1e-9) + 1) * FRAME_MS;
            runFrame(1.0 / FRAME_RATE);
        }
    }
    now_ = target;
    runPosted();
}

void EventLoop::runFrames(int n) {
    for (int i = 0; i < n; ++i) advance(std::max(0.0, nextFrameAt_ - now_));
}

// nextId_ goes on counting, so an id kept from before the reset cannot clear a new timer. The
// counts of outstanding work stay as well.
void EventLoop::reset() {
    timers_.clear();
    timerKeys_.clear();
    for (auto& list : hooks_) list.clear();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        posted_.clear();
        quitRequested_ = false;
    }
    now_ = 0;
    nextFrameAt_ = 0;
    frameCount_ = 0;
    lastFrameSeconds_ = 1.0 / FRAME_RATE;
}

}  // namespace platform::loop
