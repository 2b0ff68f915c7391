/*
 * Checks easing curves, the Juggler that advances tweens and delayed calls, and the Tweening
 * facade over the default juggler. Juggler tests pass time by hand through advanceTime(), so the
 * expected positions follow from elapsed time, delay and curve. The facade test advances a
 * ManualClock by frames instead, with an AnimationDriver alive to carry them to the default
 * juggler.
 */
#include <gtest/gtest.h>

#include "platform/anim/Juggler.hpp"
#include "platform/anim/Transitions.hpp"
#include "platform/anim/Tweening.hpp"
#include "platform/base/Trace.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/testing/ManualClock.hpp"

using namespace platform::anim;
using platform::display::Sprite;

TEST(Transitions, EveryCurveStartsAtZeroAndEndsAtOne) {
    const char* families[] = {"Quad", "Cubic", "Quart", "Quint", "Sine", "Expo", "Circ", "Elastic", "Back", "Bounce"};
    // Four plain names plus ten families in three directions give 34 curves.
    std::vector<std::string> names = {"linear", "easeIn", "easeOut", "easeInOut"};
    for (auto f : families)
        for (auto k : {"easeIn", "easeOut", "easeInOut"}) names.push_back(std::string(k) + f);
    for (auto& n : names) {
        ASSERT_TRUE(Transitions::has(n)) << n;
        auto t = Transitions::get(n);
        EXPECT_NEAR(t(0), 0, 1e-9) << n;
        EXPECT_NEAR(t(1), 1, 1e-9) << n;
    }
}

TEST(Transitions, KnownValues) {
    struct Case {
        const char* name;
        double r, v;
    };
    // The values follow from the formulas. easeOutBounce at 0.25 is 7.5625 * 0.25^2 = 0.47265625,
    // and easeInBounce at 0.5 mirrors the out curve: 1 - 0.765625 = 0.234375. easeInBack goes
    // below zero before it rises, so a tween using it first moves away from its target.
    const Case cases[] = {
        {"easeOutBounce", 0.25, 0.47265625},   {"easeOutBounce", 0.5, 0.765625},
        {"easeOutBounce", 0.75, 0.97265625},   {"easeInBounce", 0.5, 0.234375},
        {"easeOutSine", 0.5, 0.70710678118654752}, {"easeOutExpo", 0.5, 0.96875},
        {"easeInQuad", 0.5, 0.25},             {"easeInOutCubic", 0.25, 0.0625},
        {"easeInBack", 0.5, -0.0876975},       {"linear", 0.3, 0.3},
    };
    for (auto& c : cases) EXPECT_NEAR(Transitions::get(c.name)(c.r), c.v, 1e-6) << c.name << " " << c.r;
    // The back curves overshoot.
    EXPECT_GT(Transitions::get("easeOutBack")(0.8), 1.0);
}

TEST(Transitions, UnknownNameFallsBackToLinearWithATrace) {
    // The sink must exist before the lookup to catch the line that get() traces.
    platform::base::CapturingTraceSink sink;
    auto t = Transitions::get("easeSideways");
    EXPECT_DOUBLE_EQ(t(0.3), 0.3);
    ASSERT_EQ(sink.lines().size(), 1u);
    EXPECT_NE(sink.lines()[0].find("easeSideways"), std::string::npos);
}

TEST(Juggler, DelayedCallsFireOnceAndCancelById) {
    Juggler j;
    int a = 0, b = 0;
    uint64_t ida = j.delayCall([&] { ++a; }, 0.5);
    uint64_t idb = j.delayCall([&] { ++b; }, 0.5);
    EXPECT_NE(ida, 0u);
    EXPECT_NE(ida, idb);
    j.advanceTime(0.25);
    j.removeByID(idb);
    // The two quarters add up to the delay of 0.5, so reaching the delay exactly is enough to
    // fire. The second call was removed halfway and stays silent.
    j.advanceTime(0.25);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    j.advanceTime(1);
    EXPECT_EQ(a, 1);
    // Fired, removed and unknown ids are no-ops.
    j.removeByID(ida);
    j.removeByID(idb);
    j.removeByID(12345);
    j.removeByID(0);
    EXPECT_EQ(j.size(), 0u);
}

TEST(Juggler, TweensAnimateWithDelayCallbacksAndReuse) {
    Juggler j;
    auto s = std::make_shared<Sprite>();
    auto t = std::make_shared<Tween>(s, 1.0, "linear");
    t->animate("x", 100).animate("alpha", 0);
    t->setDelay(0.5);
    std::vector<std::string> calls;
    t->onStart = [&] { calls.push_back("start"); };
    t->onComplete = [&] { calls.push_back("complete"); };
    j.add(t);
    // This step uses up the delay and leaves no time for the animation, so x is still 0. The next
    // 0.5 is half of the one-second tween: x is 50 and alpha has gone from 1 to 0.5.
    j.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(s->x(), 0);
    j.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(s->x(), 50);
    EXPECT_DOUBLE_EQ(s->alpha(), 0.5);
    // Runs 0.25 past the end; the value stops at 100 instead of overshooting. The juggler then
    // lets the tween go, but t still owns it, which makes the reuse below possible.
    j.advanceTime(0.75);
    EXPECT_DOUBLE_EQ(s->x(), 100);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(j.contains(t.get()));
    // The same tween, reset, runs again from the current values.
    t->reset(s, 1.0, "easeInQuad").animate("x", 0);
    j.add(t);
    j.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(s->x(), 75);
}

TEST(Juggler, TweenOfTimeZeroCompletesOnItsFirstAdvance) {
    Juggler j;
    auto s = std::make_shared<Sprite>();
    bool done = false;
    j.tween(s, 0, {{"y", 42}}, "linear", [&] { done = true; });
    // With a duration of zero, progress cannot be elapsed time divided by duration, so even an
    // advance of 0 has to land on the end value and complete.
    j.advanceTime(0);
    EXPECT_TRUE(done);
    EXPECT_DOUBLE_EQ(s->y(), 42);
}

TEST(Juggler, AddedDuringAnAdvanceStartsInTheNextAndRemovalByTarget) {
    Juggler j;
    auto s = std::make_shared<Sprite>();
    int inner = 0;
    // The inner call has no delay, yet it waits for the next advance. This keeps a callback that
    // re-adds itself from looping forever within one advance.
    j.delayCall([&] { j.delayCall([&] { ++inner; }, 0); }, 0.1);
    j.advanceTime(0.1);
    EXPECT_EQ(inner, 0);
    j.advanceTime(0.01);
    EXPECT_EQ(inner, 1);

    j.tween(s, 1, {{"x", 10}});
    j.tween(s, 1, {{"y", 10}});
    EXPECT_TRUE(j.containsTweens(s.get()));
    j.removeTweens(s.get());
    j.advanceTime(1);
    EXPECT_DOUBLE_EQ(s->x(), 0);
    EXPECT_FALSE(j.containsTweens(s.get()));
}

TEST(Juggler, ATweenWhoseTargetIsGoneCompletesSilently) {
    Juggler j;
    bool called = false;
    {
        auto s = std::make_shared<Sprite>();
        // The juggler must not own the target: if it did, the sprite would survive the block and
        // onComplete would run.
        j.tween(s, 1, {{"x", 10}}, "linear", [&] { called = true; });
    }
    j.advanceTime(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(j.size(), 0u);
}

TEST(Tweening, FacadeRunsOnTheFrameClock) {
    platform::testing::ManualClock clock;
    AnimationDriver driver;
    // The default juggler is shared by the whole process, so anything left by an earlier test is
    // dropped first.
    defaultJuggler().purge();
    auto s = std::make_shared<Sprite>();
    bool done = false;
    TweenVars v;
    v.properties = {{"scaleX", 3}};
    v.ease = "easeOutSine";
    v.onComplete = [&] { done = true; };
    Tweening::to(s, 0.5, v);
    int fired = 0;
    uint64_t id = Tweening::delayedCall(0.25, [&] { ++fired; });
    uint64_t cancelled = Tweening::delayedCall(0.25, [&] { ++fired; });
    Tweening::killDelayedCall(cancelled);
    EXPECT_TRUE(Tweening::isTweening(s.get()));
    clock.runFrames(12);  // half a second
    EXPECT_TRUE(done);
    EXPECT_NEAR(s->scaleX(), 3, 1e-9);
    EXPECT_EQ(fired, 1);
    EXPECT_NE(id, 0u);
    Tweening::to(s, 1, v);
    // The tween's onComplete refers to locals of this test, so it must not stay in the shared
    // juggler after they are gone.
    Tweening::killTweensOf(s.get());
    EXPECT_FALSE(Tweening::isTweening(s.get()));
}
