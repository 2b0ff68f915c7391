/*
 * Checks a count-down that ticks once a second, writes the time left to a label and announces the
 * warning and the end. The manual clock drives the ticks; the events arrive through the shared
 * Dispatcher, while texts and colours go straight to the label. The warning comes when the time
 * left reaches the warning time, and the end comes one tick after zero. Pausing keeps the whole
 * seconds left but drops the started one.
 */
#include "gameBase/rewardData/TimerHandler.hpp"

#include <gtest/gtest.h>

#include "gameBase/assets/SoundScheduler.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/events/TimerHandlerEvent.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "platform/base/Trace.hpp"
#include "platform/testing/ManualClock.hpp"

using gameBase::dispatcher::Dispatcher;
using gameBase::events::TimerHandlerEvent;
using gameBase::rewardData::TimerHandler;

namespace {
// A label that records what the count-down writes.
struct RecordingLabel : gameBase::interfaces::ILabelTextField {
    std::vector<std::string> texts;
    std::vector<int32_t> colors;
    void setColor(int32_t c) override { colors.push_back(c); }
    void setValue(const std::string& id, const std::string& t) override {
        EXPECT_EQ(id, "TIMER");
        texts.push_back(t);
    }
};

// Counts the Dispatcher's count-down events and the warning sound's plays
// (the sound is not loaded, so each play writes its warning line).
struct CountDownFixture : ::testing::Test {
    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink traces;
    std::shared_ptr<RecordingLabel> label = std::make_shared<RecordingLabel>();
    std::vector<std::string> events;
    // For each event, the number of texts written before it, which shows whether listeners or
    // label came first.
    std::vector<size_t> eventAtText;
    platform::events::Listener heard = [this](platform::events::Event& e) {
        events.push_back(e.type());
        eventAtText.push_back(label->texts.size());
    };
    void SetUp() override {
        Dispatcher::getInstance()->addEventListener(TimerHandlerEvent::TIME_WARNING, heard);
        Dispatcher::getInstance()->addEventListener(TimerHandlerEvent::TIME_END, heard);
    }
    // The Dispatcher is shared between tests and the listener points into this fixture, so it must
    // not stay registered.
    void TearDown() override { Dispatcher::cleanup(); }
    size_t beeps() const { return traces.count("sound asset with id: beep wasn't loaded"); }
    // Goes forward in steps of one second, so the ticks arrive one by one and not in a single
    // jump.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) clock.advance(1000);
    }
};
}  // namespace

TEST_F(CountDownFixture, ANinetySecondLevel) {
    TimerHandler t;
    t.setLabelTextField(label);
    t.init(0, 90, 10, false, "beep");
    EXPECT_EQ(label->colors, std::vector<int32_t>{0xFFFFFF});
    // Starting sets the colour but writes no text; the first text comes with the first tick, after
    // a full second.
    clock.advance(999);
    EXPECT_TRUE(label->texts.empty());
    clock.advance(1);
    ASSERT_EQ(label->texts.size(), 1u);
    EXPECT_EQ(label->texts[0], "89");

    seconds(79);  // down to 10
    EXPECT_EQ(label->texts.back(), "10");
    EXPECT_EQ(events, std::vector<std::string>{TimerHandlerEvent::TIME_WARNING});
    // This is the 80th tick. Its event saw 79 texts, so the "10" was written after it.
    EXPECT_EQ(eventAtText[0], 79u);  // the label is written after the listeners ran
    EXPECT_EQ(label->colors.back(), 0xE50000);
    EXPECT_EQ(beeps(), 1u);

    seconds(10);  // 9 .. 0
    EXPECT_EQ(label->texts.back(), "0");
    // The sound plays at the warning time and on each tick down to zero: 10, 9 ... 0 makes 11.
    EXPECT_EQ(beeps(), 11u);
    EXPECT_EQ(events.size(), 1u);

    // Zero is shown for a full second before the end. This tick writes "0" once more but plays no
    // sound.
    seconds(1);
    EXPECT_EQ(label->texts.back(), "0");
    EXPECT_EQ(events, (std::vector<std::string>{TimerHandlerEvent::TIME_WARNING, TimerHandlerEvent::TIME_END}));
    EXPECT_EQ(t.getTime(), 0);
    EXPECT_EQ(beeps(), 11u);
    seconds(3);
    // 90 ticks from 89 down to 0 plus the end tick make 91 texts; the three extra seconds add
    // none.
    EXPECT_EQ(label->texts.size(), 91u);

    // Started again after the end: one second later a second end.
    t.startTimer();
    seconds(1);
    EXPECT_EQ(events.back(), TimerHandlerEvent::TIME_END);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(CountDownFixture, MinutesAndSecondsWithTheMinutesFlag) {
    TimerHandler t;
    t.setLabelTextField(label);
    // One minute and 5 seconds are 65 seconds, so the first tick leaves 64, shown as 01:04.
    t.init(1, 5, 10, true);
    seconds(1);
    EXPECT_EQ(label->texts.back(), "01:04");
    seconds(64);
    EXPECT_EQ(label->texts.back(), "00:00");
    EXPECT_TRUE(events.size() == 1 && events[0] == TimerHandlerEvent::TIME_WARNING);
    seconds(1);
    // The end tick writes a bare "0" even with the minutes flag.
    EXPECT_EQ(label->texts.back(), "0");
    EXPECT_EQ(events.back(), TimerHandlerEvent::TIME_END);
    EXPECT_EQ(beeps(), 0u);
}

TEST_F(CountDownFixture, WarningTimesAtOrAboveTheStartOrBelowZero) {
    TimerHandler low;
    low.setLabelTextField(label);
    // The time starts at the warning time and so never comes down to it. The warning event and the
    // red colour stay out, yet the sound plays on the ticks below it.
    low.init(0, 5, 5, false, "beep");
    seconds(6);
    EXPECT_EQ(beeps(), 5u);  // from the first tick, 4 .. 0
    EXPECT_EQ(events, std::vector<std::string>{TimerHandlerEvent::TIME_END});
    EXPECT_EQ(label->colors, std::vector<int32_t>{0xFFFFFF});

    traces.clear();
    events.clear();
    TimerHandler negative;
    negative.init(0, 3, -1, false, "beep");
    // The first count-down is still alive but has ended, so it adds neither sounds nor events
    // here.
    seconds(4);
    EXPECT_EQ(beeps(), 0u);
    EXPECT_EQ(events, std::vector<std::string>{TimerHandlerEvent::TIME_END});
}

TEST_F(CountDownFixture, PausingLosesThePartialSecondAndResumesFromTheTimeLeft) {
    TimerHandler t;
    t.setLabelTextField(label);
    t.init(0, 30, 10, false);
    seconds(12);
    EXPECT_EQ(label->texts.back(), "18");
    clock.advance(600);
    t.stopTimer();
    clock.advance(5000);
    // The 600 ms before the stop are lost: the next tick needs a whole new second, and the 5
    // seconds of pause do not count.
    t.startTimer();
    clock.advance(999);
    EXPECT_EQ(label->texts.back(), "18");
    clock.advance(1);
    EXPECT_EQ(label->texts.back(), "17");

    // Despite its name this halts the count-down and keeps the time left: it goes on from 17, not
    // from 30.
    t.resetTimer();
    clock.advance(3000);
    EXPECT_EQ(label->texts.back(), "17");
    t.startTimer();
    seconds(1);
    EXPECT_EQ(label->texts.back(), "16");
}

TEST_F(CountDownFixture, InitWhileRunningKeepsTheScheduleAndFractionsAreCut) {
    TimerHandler t;
    t.setLabelTextField(label);
    t.init(0, 30, 10, false);
    clock.advance(1400);
    // The first tick was at 1000 ms and the next is due at 2000. The new start replaces the time,
    // 2.5 cut to 2, but not that schedule, so 600 ms later the label shows 1.
    t.init(0, 2.5, 0, false);
    EXPECT_EQ(t.getTime(), 2);
    clock.advance(600);  // the old schedule's next tick
    EXPECT_EQ(label->texts.back(), "1");
}

TEST_F(CountDownFixture, NoLabelStillSendsAndCleanupStopsEverything) {
    TimerHandler t;
    // With a warning time of 0 the first tick brings the warning and the second the end.
    t.init(0, 1, 0, false);
    seconds(2);
    EXPECT_EQ(events, (std::vector<std::string>{TimerHandlerEvent::TIME_WARNING, TimerHandlerEvent::TIME_END}));
    t.setLabelTextField(label);
    t.init(0, 5, 0, false);
    seconds(1);
    t.cleanup();
    seconds(10);
    EXPECT_EQ(label->texts, std::vector<std::string>{"4"});

    // A reward data's count-down ends with it.
    auto reward = std::make_shared<gameBase::rewardData::RewardData>();
    auto timer = reward->getTimerHandler();
    timer->setLabelTextField(label);
    timer->init(0, 5, 0, false);
    reward->destroy();
    seconds(5);
    // The one text is the "4" from before; the destroyed reward data's count-down has added
    // nothing.
    EXPECT_EQ(label->texts.size(), 1u);
}
