#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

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

}  // namespace platform::thread
