/*
 * Checks the bookkeeping of a game's score, level, lives, result flag and custom variables. Values
 * are written through setters and adders and read back directly or by name, and a listener records
 * the update events sent on the way. Events depend on two switches, one static and shared by all
 * instances, the other belonging to a single object. Result flag and game type influence each
 * other, and a reset treats built-in and custom values differently.
 */
#include "gameBase/rewardData/RewardData.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gameBase/events/RewardDataEvent.hpp"
#include "platform/base/Trace.hpp"

using gameBase::events::RewardDataEvent;
using gameBase::rewardData::RewardData;

namespace {
// The listener holds this object's address, so a Heard must stay where it is while registered. The
// cast relies on its being added for UPDATE_VALUE alone.
struct Heard {
    std::vector<std::pair<std::string, double>> events;
    platform::events::Listener listener = [this](platform::events::Event& e) {
        auto& r = static_cast<RewardDataEvent&>(e);
        events.emplace_back(r.variableId(), r.value());
    };
};
// The switch is static, so a test that leaves it on would make later tests send events. It is
// cleared on both sides.
struct RewardDataTest : ::testing::Test {
    void SetUp() override { RewardData::isInfoBarEnabled = false; }
    void TearDown() override { RewardData::isInfoBarEnabled = false; }
};
}  // namespace

TEST_F(RewardDataTest, StartsWithItsDefaults) {
    RewardData r;
    EXPECT_EQ(r.getScore(), 0);
    EXPECT_EQ(r.getMaxScore(), 2147483647);
    EXPECT_DOUBLE_EQ(r.getZuzerodiRatio(), 0.0025);
    EXPECT_EQ(r.getZuzerodi(), 0);
    EXPECT_EQ(r.getLevel(), 1);
    EXPECT_EQ(r.getLives(), 3);
    EXPECT_EQ(r.resultFlag(), 3);
    EXPECT_EQ(r.gameType(), 0);
    EXPECT_EQ(r.getValue("nothing"), -1);
    // An unknown name reads as -1, and these two get the same answer although the object has a
    // count-down and a zuzerodi value.
    EXPECT_EQ(r.getValue("TIMER"), -1);
    EXPECT_EQ(r.getValue("zuzerodi"), -1);
}

TEST_F(RewardDataTest, ScoreIsCappedByTheMaxScoreUnlessItIsZero) {
    RewardData r;
    r.setMaxScore(100);
    r.setScore(150);
    EXPECT_EQ(r.getScore(), 100);
    r.setScore(90);
    // 90 + 30 = 120 is cut to the cap of 100, so adding obeys the same limit as setting.
    r.addToScore(30);
    EXPECT_EQ(r.getScore(), 100);
    r.setMaxScore(50);
    EXPECT_EQ(r.getScore(), 100);  // until next written
    r.setMaxScore(0);
    r.setScore(150);
    EXPECT_EQ(r.getScore(), 150);
    // Sums beyond 32 bits stay valid.
    r.setScore(2147483600);
    // The cap is off here, so the limit comes from the 32-bit range: 2147483600 + 1000 =
    // 2147484600 stops at 2147483647. The negative case below stops at the lowest value in the
    // same way.
    r.addToScore(1000);
    EXPECT_EQ(r.getScore(), 2147483647);
    r.setScore(-2147483600);
    r.addToScore(-1000);
    EXPECT_EQ(r.getScore(), std::numeric_limits<int32_t>::min());
}

TEST_F(RewardDataTest, EventsGoOutOnlyWhileASwitchIsOn) {
    RewardData r;
    Heard heard;
    r.addEventListener(RewardDataEvent::UPDATE_VALUE, heard.listener);
    r.addToScore(10);
    r.setLevel(2);
    r.setValue("x", 1);
    EXPECT_TRUE(heard.events.empty());

    RewardData::isInfoBarEnabled = true;
    r.setMaxScore(15);
    // The sum of 10 + 10 is capped at 15 and the event carries the capped value. Changing the
    // maximum just before sent no event.
    r.addToScore(10);
    ASSERT_EQ(heard.events.size(), 1u);
    EXPECT_EQ(heard.events[0], (std::pair<std::string, double>{"SCORE", 15}));

    RewardData::isInfoBarEnabled = false;
    // Either switch is enough by itself: the shared one has just been turned off again.
    r.isDispatchingEnabled = true;
    // The level set while the switches were off still counts, so 2 + 3 gives 5.
    r.addToLevel(3);
    r.addToLives(-1);
    ASSERT_EQ(heard.events.size(), 3u);
    EXPECT_EQ(heard.events[1], (std::pair<std::string, double>{"LEVELS", 5}));
    EXPECT_EQ(heard.events[2], (std::pair<std::string, double>{"LIVES", 2}));
}

TEST_F(RewardDataTest, ResultFlagDerivesFromTheFlags) {
    RewardData a;
    a.setResultFlag(2);
    a.setResultFlag(0);
    EXPECT_EQ(a.resultFlag(), 0);

    RewardData b;
    b.setResultFlag(4);
    // A result flag of 4 survives a reset, while the 2 set below falls back to a value that
    // depends on the game type: 3 for type 0 and 1 for type 1.
    b.reset();
    EXPECT_EQ(b.resultFlag(), 4);

    RewardData c;
    c.setResultFlag(2);
    EXPECT_EQ(c.resultFlag(), 2);
    c.reset();
    EXPECT_EQ(c.resultFlag(), 3);
    c.setGameType(1);
    c.setResultFlag(2);
    c.reset();
    EXPECT_EQ(c.resultFlag(), 1);

    RewardData d;
    d.setResultFlag(7);
    EXPECT_EQ(d.resultFlag(), 3);
}

TEST_F(RewardDataTest, GameTypeReadsBackOneOrZero) {
    RewardData r;
    Heard heard;
    r.isDispatchingEnabled = true;
    r.addEventListener(RewardDataEvent::UPDATE_VALUE, heard.listener);
    // Type 2 reads back as 0 but still moves the level from 1 to 0, and it does so without an
    // event although dispatching is on.
    r.setGameType(2);
    EXPECT_EQ(r.gameType(), 0);
    EXPECT_EQ(r.getLevel(), 0);
    EXPECT_TRUE(heard.events.empty());
    r.setGameType(1);
    EXPECT_EQ(r.gameType(), 1);
    // Setting the result flag to 3 also takes the game type back to 0.
    r.setResultFlag(3);
    EXPECT_EQ(r.gameType(), 0);
}

TEST_F(RewardDataTest, CustomVariablesAndTheirResetValues) {
    RewardData r;
    Heard heard;
    r.isDispatchingEnabled = true;
    r.addEventListener(RewardDataEvent::UPDATE_VALUE, heard.listener);
    // The first write creates the variable and makes 5 its reset value; later writes change just
    // the current value.
    r.setValue("stars", 5);
    r.addToValue("stars", 2);
    EXPECT_EQ(r.getValue("stars"), 7);
    // Adding does not create a variable, so the name stays unknown.
    r.addToValue("missing", 2);
    EXPECT_EQ(r.getValue("missing"), -1);

    // The false keeps the variable out of resets, so the 4 written next is still there afterwards.
    r.initializeVariable("kept", 9, false);
    r.setValue("kept", 4);
    {
        platform::base::CapturingTraceSink traces;
        // The name is already taken: the call leaves one trace line and changes neither the
        // current 7 nor the reset value 5.
        r.initializeVariable("stars", 100);
        EXPECT_EQ(traces.count("stars"), 1u);
    }
    EXPECT_EQ(r.getValue("stars"), 7);

    heard.events.clear();
    r.reset();
    EXPECT_EQ(r.getValue("stars"), 5);
    EXPECT_EQ(r.getValue("kept"), 4);
    // The order matters: the score is announced first, then the custom variable. The kept
    // variable, the level and the lives send nothing.
    EXPECT_EQ(heard.events, (std::vector<std::pair<std::string, double>>{{"SCORE", 0}, {"stars", 5}}));

    // Two name spaces: a custom "SCORE" does not touch the built-in score.
    r.setScore(12);
    r.setValue("SCORE", 99);
    EXPECT_EQ(r.getScore(), 12);
    // Reading by name looks at the built-in score first, so the custom 99 stays hidden.
    EXPECT_EQ(r.getValue("SCORE"), 12);
}

TEST_F(RewardDataTest, EarnedZuzeRodiAndTheInverseRatio) {
    RewardData r;
    struct Case {
        int score;
        double ratio;
        int zuzeRodi;
    };
    // The product is cut, not rounded: 199 * 0.005 = 0.995 gives 0, and 12345 * 0.0025 = 30.8625
    // gives 30.
    for (auto c : {Case{1000, 0.005, 5}, Case{199, 0.005, 0}, Case{200, 0.005, 1}, Case{12345, 0.0025, 30}}) {
        r.setZuzerodiRatio(c.ratio);
        r.setScore(c.score);
        EXPECT_EQ(r.getZuzerodi(), c.zuzeRodi) << c.score << " at " << c.ratio;
    }
    r.setZuzerodiRatio(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(r.getZuzerodi(), 0);
    EXPECT_EQ(r.inverseZuzerodiRatio(), 0);
    r.setZuzerodiRatio(0.005);
    EXPECT_EQ(r.inverseZuzerodiRatio(), 200);
    r.setInverseZuzerodiRatio(400);
    EXPECT_DOUBLE_EQ(r.getZuzerodiRatio(), 0.0025);
    // An inverse of zero has no ratio, so the call leaves the earlier 1 / 400 = 0.0025 in place.
    r.setInverseZuzerodiRatio(0);
    EXPECT_DOUBLE_EQ(r.getZuzerodiRatio(), 0.0025);
    r.setZuzerodiRatio(0);
    EXPECT_EQ(r.inverseZuzerodiRatio(), 0);
}

TEST_F(RewardDataTest, TheCountDownIsMadeOnceAndEndsWithTheRewardData) {
    RewardData r;
    auto t = r.getTimerHandler();
    EXPECT_EQ(t, r.getTimerHandler());
    r.destroy();
    EXPECT_EQ(r.getValue("anything"), -1);
}
