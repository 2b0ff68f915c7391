#include "platform/thread/WorkQueue.hpp"

#include <algorithm>

#include "platform/loop/EventLoop.hpp"

namespace platform::thread {

WorkQueue::WorkQueue(unsigned threads) {
    threads = std::max(1u, threads);
    threads_.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { run(); });
}

WorkQueue::~WorkQueue() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    cv_.notify_all();
    for (auto& t : threads_)
        if (t.joinable()) t.join();
}

void WorkQueue::push(std::function<void()> job) {
    loop::EventLoop::instance().workBegun(loop::EventLoop::Work::Local);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    cv_.notify_one();
}

void WorkQueue::run() {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            cv_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, and nothing left to do
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
        // A job posts its completion before it returns.
        job = nullptr;
        loop::EventLoop::instance().workEnded(loop::EventLoop::Work::Local);
    }
}

WorkQueue& WorkQueue::shared() {
    // The loop is made first so that it outlives the queue: jobs still
    // running at exit may post to it.
    loop::EventLoop::instance();
    static WorkQueue queue;
    return queue;
}

unsigned WorkPool::defaultThreads() { return std::clamp(std::thread::hardware_concurrency() / 2, 2u, 8u); }

// The loop comes first (the comma operator makes it before the queue).
WorkPool::WorkPool() : queue_((loop::EventLoop::instance(), defaultThreads())) {}

}  // namespace platform::thread
