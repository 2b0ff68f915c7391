#include "platform/thread/WorkQueue.hpp"

#include <algorithm>

#include "platform/loop/EventLoop.hpp"

namespace platform::thread {

WorkQueue::WorkQueue() : thread_([this] { run(); }) {}

WorkQueue::~WorkQueue() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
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

WorkPool::WorkPool() {
    loop::EventLoop::instance();
    unsigned n = std::clamp(std::thread::hardware_concurrency(), 2u, 5u) - 1;
    for (unsigned i = 0; i < n; ++i) queues_.push_back(std::make_unique<WorkQueue>());
}

WorkQueue& WorkPool::next() { return *queues_[next_++ % queues_.size()]; }

}  // namespace platform::thread
