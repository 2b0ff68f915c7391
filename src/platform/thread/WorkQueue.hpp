#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::thread {

// Worker threads that take jobs in the order they were pushed: with one
// thread (the default) the jobs run one after the other, in that order; with
// more, each free thread takes the next job, so they run side by side. Jobs
// report back to the loop thread themselves, through EventLoop::post.
// Destroying the queue runs the jobs still queued, then joins the threads,
// so no queued write is dropped.
class WorkQueue {
public:
    explicit WorkQueue(unsigned threads = 1);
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
    std::vector<std::thread> threads_;
};

// Threads side by side for work that may run in parallel (decoding): one
// queue, so a long job holds up only its own thread and the others go on
// with the next jobs. The loop is made before the threads, so it outlives
// them: their jobs post to it.
class WorkPool {
public:
    // Half as many threads as the hardware has, 2 to 8: two pools (pictures
    // and sounds) may be busy at once, beside the loop thread.
    WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    // Thread-safe.
    void push(std::function<void()> job) { queue_.push(std::move(job)); }
    WorkQueue& queue() { return queue_; }

    static unsigned defaultThreads();

private:
    WorkQueue queue_;
};

}  // namespace platform::thread
