#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::thread {

// One worker thread that runs jobs one after the other, in the order they
// were pushed. Jobs report back to the loop thread themselves, through
// EventLoop::post. Destroying the queue runs the jobs still queued, then
// joins the thread, so no queued write is dropped.
class WorkQueue {
public:
    WorkQueue();
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    // Thread-safe.
    void push(std::function<void()> job);

    // A queue shared by small one-off jobs (file reads and writes), started
    // on first use.
    static WorkQueue& shared();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

// A few queues side by side, for work that may run in parallel (decoding):
// each job goes to the next queue in turn. The loop is made before the
// queues, so it outlives them: their jobs post to it.
class WorkPool {
public:
    // As many queues as hardware threads less one, 1 to 4.
    WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    // Thread-safe.
    WorkQueue& next();
    void push(std::function<void()> job) { next().push(std::move(job)); }

private:
    std::vector<std::unique_ptr<WorkQueue>> queues_;
    std::atomic<unsigned> next_{0};
};

}  // namespace platform::thread
