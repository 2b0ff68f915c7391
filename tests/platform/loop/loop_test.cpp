#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/loop/Timer.hpp"
#include "platform/thread/WorkQueue.hpp"
#include "platform/testing/ManualClock.hpp"

using namespace platform;
using platform::events::Event;
using platform::events::Listener;

TEST(EventLoop, FramesRunAtTwentyFourPerSecondInPhaseOrder) {
    platform::testing::ManualClock clock;
    std::vector<std::string> order;
    auto& l = loop::loop();
    l.addFrameHook(loop::FramePhase::Render, [&] { order.push_back("render"); });
    l.addFrameHook(loop::FramePhase::Input, [&] { order.push_back("input"); });
    l.addFrameHook(loop::FramePhase::Animation, [&] { order.push_back("anim"); });
    // The first frame comes at once, at time 0, then one every 1/24 s.
    clock.advance(0);
    EXPECT_EQ(clock.frameCount(), 1u);
    clock.advance(1000);
    EXPECT_EQ(clock.frameCount(), 25u);  // 0 ms … 1000 ms
    EXPECT_EQ(order[0], "input");
    EXPECT_EQ(order[1], "anim");
    EXPECT_EQ(order[2], "render");
    clock.runFrames(1350);
    EXPECT_EQ(clock.frameCount(), 1375u);
}

TEST(EventLoop, TheRealLoopRunsItsFirstFrameAsSoonAsItStarts) {
    platform::testing::ManualClock clock;  // a fresh loop, reset again afterwards
    auto& l = loop::loop();
    double firstFrameAt = -1;
    l.addFrameHook(loop::FramePhase::Present, [&] {
        if (firstFrameAt >= 0) return;
        firstFrameAt = l.now();
        l.quit();
    });
    l.run();
    EXPECT_GE(firstFrameAt, 0);
    EXPECT_LT(firstFrameAt, loop::FRAME_MS);  // not one period later
}

TEST(EventLoop, TimersFireAtTheirDueTimesAndCancelByIdIsSafe) {
    platform::testing::ManualClock clock;
    auto& l = loop::loop();
    std::vector<double> fired;
    l.setTimeout(250, [&] { fired.push_back(clock.now()); });
    auto id = l.setTimeout(100, [&] { fired.push_back(-1); });
    l.clearTimer(id);
    l.clearTimer(id);
    l.clearTimer(987654);
    auto iv = l.setInterval(400, [&] { fired.push_back(clock.now()); });
    clock.advance(1000);
    l.clearTimer(iv);
    clock.advance(1000);
    EXPECT_EQ(fired, (std::vector<double>{250, 400, 800}));
}

TEST(EventLoop, PostedTasksFromOtherThreadsRunOnTheLoopInOrder) {
    platform::testing::ManualClock clock;
    std::vector<int> got;
    std::thread t([] {
        for (int i = 0; i < 100; ++i) loop::loop().post([i] { (void)i; });
    });
    t.join();
    for (int i = 0; i < 5; ++i) loop::loop().post([&got, i] { got.push_back(i); });
    EXPECT_TRUE(got.empty());  // never inside the caller
    clock.runPosted();
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3, 4}));
    bool done = false;
    std::thread w([&] { loop::loop().post([&] { done = true; }); });
    EXPECT_TRUE(clock.runUntil([&] { return done; }));
    w.join();
}

// settle() returns once the work handed out and all it led to has come
// back: a slow job whose completion queues more work, on two queues.
TEST(EventLoop, SettleWaitsForWorkHandedOutAndTheWorkItsCompletionsQueue) {
    platform::testing::ManualClock clock;
    thread::WorkQueue first, second;
    std::vector<std::string> got;
    std::mutex gate;
    gate.lock();  // the first job cannot end before the test lets it
    first.push([&] {
        std::lock_guard<std::mutex> hold(gate);
        loop::loop().post([&] {
            got.push_back("first");
            second.push([&] { loop::loop().post([&] { got.push_back("second"); }); });
        });
    });
    EXPECT_EQ(loop::loop().outstanding(loop::EventLoop::Work::Local), 1u);
    EXPECT_FALSE(clock.settle(false, 20)) << "the first job is still held";
    EXPECT_TRUE(got.empty());
    gate.unlock();
    ASSERT_TRUE(clock.settle());
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(loop::loop().outstanding(loop::EventLoop::Work::Local), 0u);
    EXPECT_EQ(clock.frameCount(), 0u) << "settling does not move the clock";
}

// A queue with several threads runs its jobs side by side: three jobs that
// each wait for all three to have started can only end that way. Going away
// runs what is still queued.
TEST(WorkQueue, SeveralThreadsRunJobsSideBySideAndDrainWhenDestroyed) {
    platform::testing::ManualClock clock;
    std::mutex m;
    std::condition_variable cv;
    int started = 0;
    std::atomic<int> finished{0};
    bool allMet = true;
    {
        thread::WorkQueue queue(3);
        for (int i = 0; i < 3; ++i)
            queue.push([&] {
                std::unique_lock<std::mutex> lock(m);
                ++started;
                cv.notify_all();
                if (!cv.wait_for(lock, std::chrono::seconds(60), [&] { return started == 3; })) allMet = false;
                ++finished;
            });
        for (int i = 0; i < 20; ++i) queue.push([&] { ++finished; });
    }
    EXPECT_TRUE(allMet) << "the three jobs did not run side by side";
    EXPECT_EQ(finished.load(), 23);
    ASSERT_TRUE(clock.settle());
    EXPECT_EQ(loop::loop().outstanding(loop::EventLoop::Work::Local), 0u);
}

TEST(Timer, CountsStopsAndCompletes) {
    platform::testing::ManualClock clock;
    auto timer = std::make_shared<loop::Timer>(1000, 3);
    int ticks = 0, completes = 0;
    timer->addEventListener(loop::TimerEvent::TIMER, Listener([&](Event&) { ++ticks; }));
    timer->addEventListener(loop::TimerEvent::TIMER_COMPLETE, Listener([&](Event&) { ++completes; }));
    timer->start();
    clock.advance(1500);
    EXPECT_EQ(ticks, 1);
    timer->stop();  // the partial half period is lost
    timer->start();
    clock.advance(900);
    EXPECT_EQ(ticks, 1);
    clock.advance(100);
    EXPECT_EQ(ticks, 2);
    clock.advance(5000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(timer->currentCount(), 3);
    timer->reset();
    EXPECT_EQ(timer->currentCount(), 0);

    // A delay of 0 ticks at most once a millisecond instead of without end
    // at one instant.
    auto fast = std::make_shared<loop::Timer>(0);
    int fastTicks = 0;
    fast->addEventListener(loop::TimerEvent::TIMER, Listener([&](Event&) { ++fastTicks; }));
    fast->start();
    clock.advance(10);
    EXPECT_EQ(fastTicks, 10);
    EXPECT_EQ(fast->delay(), 0);
    fast->stop();
}
