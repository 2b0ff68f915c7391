/*
 * Checks the numbers behind points, levels, clocks and random draws. Levels hands out a level by
 * zero-based id; StatusObject takes that level, works out what a move pays, adds it to the score
 * in RewardData and to its own level points, and reports the flask's filling through FILL_LIQUID
 * events. Setting a level restarts the level points, so a test sets one before it pays. The tests
 * on random draws take many values from seeded streams, which keeps their counts repeatable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "subApplications/vozizidOru/ServiceUtilityAccessor.hpp"
#include "subApplications/vozizidOru/enum/Config.hpp"
#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/enum/Levels.hpp"
#include "subApplications/vozizidOru/enum/StatusObject.hpp"
#include "subApplications/vozizidOru/events/FeedbackEvent.hpp"
#include "subApplications/vozizidOru/utils/uMath.hpp"
#include "support/LabBoard.hpp"

namespace vo = subApplications::vozizidOru;
using vo::enum_::Config;
using vo::enum_::Constants;
using vo::enum_::Levels;
using vo::enum_::StatusObject;
using vo::utils::RandomStream;
using vo::utils::uMath;

TEST(Levels, TableAndItsContinuation) {
    struct Row {
        int id, number, points, timer, colours, odds;
    };
    // The target grows by 175 a level up to level 10 (300 + 9 * 175 = 1875) and by 300 after it,
    // so level 30 needs 1875 + 20 * 300 = 7875. Timer, colours and odds stay at level 10's values
    // from there on.
    const Row rows[] = {{0, 1, 300, 90, 6, 0},    {1, 2, 475, 80, 6, 0},    {2, 3, 650, 70, 6, 0},
                        {3, 4, 825, 60, 6, 1},    {4, 5, 1000, 90, 7, 1},   {5, 6, 1175, 85, 7, 1},
                        {6, 7, 1350, 80, 7, 2},   {7, 8, 1525, 75, 7, 2},   {8, 9, 1700, 100, 8, 2},
                        {9, 10, 1875, 90, 8, 3},  {10, 11, 2175, 90, 8, 3}, {11, 12, 2475, 90, 8, 3},
                        {29, 30, 7875, 90, 8, 3}};
    Levels levels;
    for (const auto& r : rows) {
        auto l = levels.incrementLevel(r.id);
        EXPECT_EQ(l->level(), r.number) << r.id;
        EXPECT_EQ(l->points(), r.points) << r.id;
        EXPECT_EQ(l->timer(), r.timer) << r.id;
        EXPECT_EQ(static_cast<int>(l->linkages().size()), r.colours) << r.id;
        EXPECT_EQ(l->odds(), r.odds) << r.id;
        EXPECT_EQ(l->hintTime(), 10);
        EXPECT_EQ(levels.getLevel(r.id)->timer(), r.timer);
    }
    // A second game in the same run: level 10 is 1875 again.
    EXPECT_EQ(levels.incrementLevel(9)->points(), 1875);
    // New colours join at the end of the list: id 4 is the first with seven, id 8 the first with
    // eight.
    EXPECT_EQ(levels.getLevel(4)->linkages().back(), "awhite");
    EXPECT_EQ(levels.getLevel(8)->linkages().back(), "ayellow");
}

class Scoring : public ::testing::Test {
protected:
    void SetUp() override {
        reward.setZuzerodiRatio(0.005);
        // The listener keeps each reported fill in order, so a test can check both the latest
        // value and how many reports were sent.
        status.addEventListener(vo::events::FeedbackEvent::FILL_LIQUID, [this](platform::events::Event& e) {
            flask.push_back(static_cast<vo::events::FeedbackEvent&>(e).value1);
        });
    }
    // Takes the level number as players count it, from 1, and turns it into the zero-based id.
    void atLevel(int number) { status.setLevel(levels.incrementLevel(number - 1)); }
    // Declared before status, which is built with its address; members are constructed in order of
    // declaration.
    vo::RewardData reward;
    StatusObject status{&reward};
    Levels levels;
    std::vector<double> flask;
};

TEST_F(Scoring, ChainPointsByLevelAndCombo) {
    struct Case {
        int level;
        int three[4], five[4];
    };
    // The first value is 5 * (level + 1), tripled for five, and each combo step adds a fifth of
    // it: 10, 12, 14, 16. Level 8's third step is pinned at 62 and 188, one below the exact 63 and
    // 189, so a change in rounding or in the order of the arithmetic shows here.
    const Case cases[] = {{1, {10, 12, 14, 16}, {30, 36, 42, 48}},
                          {2, {15, 18, 21, 24}, {45, 54, 63, 72}},
                          {5, {30, 36, 42, 48}, {90, 108, 126, 144}},
                          {8, {45, 54, 62, 72}, {135, 162, 188, 216}},
                          {10, {55, 66, 77, 88}, {165, 198, 231, 264}}};
    for (const auto& c : cases) {
        atLevel(c.level);
        // Each call moves the combo on by one, so the four calls in a row walk through the four
        // columns. The reset after each loop puts the combo back to its first step.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(status.getPointsForThree(), c.three[k]) << c.level << " " << k;
        status.reset();
        for (int k = 0; k < 4; ++k) EXPECT_EQ(status.getPointsForFive(), c.five[k]) << c.level << " " << k;
        status.reset();
        for (int k = 0; k < 4; ++k) EXPECT_EQ(status.getPointsForFour(), c.three[k]) << c.level << " " << k;
        status.reset();
    }
}

TEST_F(Scoring, MovesPayIntoTheRewardDataAndTheFlask) {
    atLevel(1);
    EXPECT_EQ(reward.getLevel(), 1);
    // Setting the level has already sent one report, an empty flask.
    ASSERT_EQ(flask.size(), 1u);
    EXPECT_EQ(flask[0], 0);
    status.applyRewardForChain(3);
    status.applyRewardForChain(3);
    // The second chain is one combo step up: 10 + 12 = 22, which fills 22 of level 1's 300.
    EXPECT_EQ(reward.getScore(), 22);
    EXPECT_EQ(status.levelPoints(), 22);
    EXPECT_DOUBLE_EQ(flask.back(), 22.0 / 300);
    status.applyRewardForChain(2);  // no points, no flask change
    EXPECT_EQ(reward.getScore(), 22);
    // One report from setting the level and one from each paying chain; the chain of two sent
    // none.
    EXPECT_EQ(flask.size(), 3u);

    // A cash bonus: 1000 points, nothing toward the level.
    status.addCashBonus();
    EXPECT_EQ(reward.getScore(), 1022);
    EXPECT_EQ(status.levelPoints(), 22);
    EXPECT_DOUBLE_EQ(flask.back(), 22.0 / 300);

    atLevel(3);
    // Despite its name this call pays the points it works out. The 75 is 15 for each of the five,
    // and it stands alone because the new level dropped the earlier 22.
    status.getUnstablePoints(5);
    EXPECT_EQ(status.levelPoints(), 75);
    atLevel(2);
    status.getBonusPoints(8);
    EXPECT_EQ(status.levelPoints(), 88);
    status.addGiftBonus();
    EXPECT_EQ(status.giftCount(), 1);
    EXPECT_EQ(status.levelPoints(), 88);
}

TEST_F(Scoring, TheLevelEndsAtItsTargetAndItsBonusUsesTheNextLevel) {
    atLevel(1);
    status.applyReward(299);
    // The target itself is enough: 299 does not end the level, 300 does.
    EXPECT_FALSE(status.checkForNextLevel());
    status.applyReward(1);
    EXPECT_TRUE(status.checkForNextLevel());
    status.applyReward(50);
    // The fill is not capped at 1 when points come in past the target.
    EXPECT_DOUBLE_EQ(flask.back(), 350.0 / 300);
    // The scene has set up level 2 when the board shows the bonus.
    labtest::CountDown clock;
    clock.time = 40;
    status.setCountDown(&clock);
    atLevel(2);
    EXPECT_EQ(status.levelPoints(), 0);
    const int before = reward.getScore();
    // 40 seconds left times level 2 gives 80; level 1 would have given 40. It goes to the score
    // only, so the new level still starts from nothing.
    EXPECT_EQ(status.getEndLevelBonus(), 80);
    EXPECT_EQ(reward.getScore(), before + 80);
    EXPECT_EQ(status.levelPoints(), 0);
    // The count-down is a local and ends before the fixture's status, which must not keep a
    // pointer to it.
    status.setCountDown(nullptr);
}

// The bookkeeping members that play does not call, each case from a fresh
// status object at level 1 with the ratio 0.005.
TEST_F(Scoring, TheGamesBookkeepingComputesAsItSays) {
    using Act = std::function<int(StatusObject&, vo::RewardData&)>;
    // One updateTimer call stands for one frame, and 24 frames make a second.
    auto frames = [](StatusObject& s, int n) {
        for (int i = 0; i < n; ++i) s.updateTimer();
    };
    // Each case returns a single int, so some pack several results into it, such as 1000 added to
    // the frame count when the clock is paused.
    struct Case {
        const char* what;
        Act act;
        int want;
    };
    const Case cases[] = {
        {"ZuzeRodi is the reward data's, floored", [](StatusObject& s, vo::RewardData& r) {
             // 1234 * 0.005 is 6.17, floored to 6; the payout case below adds its bonus of 5 to
             // that.
             r.setScore(1234);
             return s.getZuzeRodi();
         }, 6},
        {"the payout adds the bonus", [](StatusObject& s, vo::RewardData& r) {
             r.setScore(1234);
             r.setZuzerodiBonus(5);
             return s.getPlomPayout();
         }, 11},
        {"the score is the reward data's", [](StatusObject& s, vo::RewardData& r) {
             r.setScore(480);
             return s.getScore();
         }, 480},
        {"updateScore pays and gives the score", [](StatusObject& s, vo::RewardData& r) {
             r.setScore(100);
             return s.updateScore(120);
         }, 220},
        {"updateScore counts toward the level", [](StatusObject& s, vo::RewardData&) {
             s.updateScore(120);
             // The negative amount must not take anything off the level points.
             s.updateScore(-5);
             return s.levelPoints();
         }, 120},
        {"gifts are counted", [](StatusObject& s, vo::RewardData&) {
             for (int i = 0; i < 3; ++i) s.addGiftBonus();
             return s.getGiftBonus();
         }, 3},
        {"the game timer counts whole seconds of frames", [&](StatusObject& s, vo::RewardData&) {
             // 71 frames are one short of three seconds, so the part second is dropped.
             frames(s, 71);
             return s.getGameTimer();
         }, 2},
        {"a stopped clock counts nothing", [&](StatusObject& s, vo::RewardData&) {
             s.stopTimer();
             frames(s, 48);
             return s.gameFrames() + (s.checkPause() ? 1000 : 0);
         }, 1000},
        {"started again it counts on", [&](StatusObject& s, vo::RewardData&) {
             frames(s, 24);
             s.stopTimer();
             frames(s, 24);
             s.startTimer();
             // Only the first and the last 24 frames count, 48 in all; the middle ones fall while
             // the clock is stopped.
             frames(s, 24);
             return s.getGameTimer() + (s.checkPause() ? 1000 : 0);
         }, 2},
        {"the stop time stops the clock", [&](StatusObject& s, vo::RewardData&) {
             s.setStopTime(2);
             // Counting ends at 2 * 24 = 48 frames and the clock reads as paused, hence 1048.
             frames(s, 100);
             return s.gameFrames() + (s.checkPause() ? 1000 : 0);
         }, 1048},
        {"a stop time already passed stops at once", [&](StatusObject& s, vo::RewardData&) {
             frames(s, 72);
             s.setStopTime(1);
             frames(s, 10);
             return s.gameFrames() + (s.checkPause() ? 1000 : 0);
         }, 1072},
        {"no hint before the row's ten seconds", [](StatusObject& s, vo::RewardData&) {
             // 239 frames are one short of 10 * 24.
             for (int i = 0; i < 239; ++i) s.increaseHintTime();
             return int(s.checkForHintTime());
         }, 0},
        {"the hint at ten seconds, then the wait starts again", [](StatusObject& s, vo::RewardData&) {
             for (int i = 0; i < 240; ++i) s.increaseHintTime();
             return int(s.checkForHintTime()) * 10 + int(s.checkForHintTime()) + s.hintFrames();
         }, 10},
        {"the score list keeps each level's points", [&](StatusObject& s, vo::RewardData&) {
             s.updateScore(50);
             s.updateStats();
             s.setLevel(levels.incrementLevel(1));
             s.updateScore(20);
             s.updateStats();
             // 50 * 100 + 20 = 5020. The second entry is 20 and not 70 because the new level
             // started its points again.
             return s.scoreList().size() == 2 ? s.scoreList()[0] * 100 + s.scoreList()[1] : -1;
         }, 5020},
        {"the best level only rises", [](StatusObject& s, vo::RewardData&) {
             s.setMaxLevelInfo(3);
             s.setMaxLevelInfo(2);
             return s.maxLevel();
         }, 3},
        {"happiness above its top is held", [](StatusObject& s, vo::RewardData&) {
             s.setHappiness(130);
             return s.getHappiness();
         }, 100},
        {"happiness below 0 is held", [](StatusObject& s, vo::RewardData&) {
             s.setHappiness(-5);
             return s.getHappiness();
         }, 0},
        {"the end-level board is done once taken away", [](StatusObject& s, vo::RewardData&) {
             s.showEndLevel();
             // Read while the board is still up, this must be 0; a 1 here would make the result
             // 11.
             int doneWhileShown = s.getEndLevelDone();
             s.removeEndLevel();
             return doneWhileShown * 10 + s.getEndLevelDone();
         }, 1},
        {"taking away a board never shown marks nothing", [](StatusObject& s, vo::RewardData&) {
             s.removeEndLevel();
             return int(s.getEndLevelDone());
         }, 0},
        {"init starts the bookkeeping again", [&](StatusObject& s, vo::RewardData&) {
             frames(s, 50);
             s.setHappiness(90);
             s.setWinState(true);
             s.setMaxLevelInfo(4);
             s.updateStats();
             s.showEndLevel();
             s.init();
             // Every other term has to be back at 0 for the sum to equal the starting happiness.
             return s.gameFrames() + s.getHappiness() + int(s.getWinState()) + s.maxLevel() +
                    int(s.scoreList().size()) + int(s.isEndLevelShown());
         }, StatusObject::HAPPINESS_START},
    };
    // The reward data and status are new for each case, so the cases can be reordered or added to
    // freely.
    for (const auto& c : cases) {
        vo::RewardData r;
        r.setZuzerodiRatio(0.005);
        StatusObject s(&r);
        s.setLevel(levels.incrementLevel(0));
        EXPECT_EQ(c.act(s, r), c.want) << c.what;
    }
}

TEST_F(Scoring, StoppingAndStartingTheClockReachTheCountDown) {
    labtest::CountDown countDown;
    status.setCountDown(&countDown);
    atLevel(1);
    EXPECT_EQ(status.getLevelObj()->level(), 1);
    status.stopTimer();
    status.startTimer();
    status.startTimer();
    EXPECT_EQ(countDown.stops, 1);
    // A start is passed on even when the clock already runs.
    EXPECT_EQ(countDown.starts, 2);
    status.showWarningTime();
    EXPECT_TRUE(status.isWarningTimeShown());
    status.hideWarningTime();
    EXPECT_FALSE(status.isWarningTimeShown());
    status.setCountDown(nullptr);
    // Without a count-down the clock still stops and starts.
    status.stopTimer();
    EXPECT_TRUE(status.checkPause());
    status.startTimer();
    EXPECT_FALSE(status.checkPause());
}

TEST(uMath, RandomOnAStreamRoundsToTheNearestStepAndRepeats) {
    RandomStream stream(7), again(7);
    std::map<double, int> counts;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        const double v = uMath::random(0, 5, stream);
        // Both streams have the same seed and must be drawn from equally often, or they fall out
        // of step.
        ASSERT_EQ(v, uMath::random(0, 5, again));
        counts[v]++;
    }
    // Checked before the shares are read, since operator[] on a map would add a missing value with
    // a count of 0.
    ASSERT_EQ(counts.size(), 6u);
    // Rounding to the nearest whole number gives each end only half a step: 0 comes from 0 to 0.5,
    // while 1 comes from 0.5 to 1.5.
    EXPECT_NEAR(counts[0] / double(n), 0.1, 0.005);
    EXPECT_NEAR(counts[5] / double(n), 0.1, 0.005);
    for (int v = 1; v <= 4; ++v) EXPECT_NEAR(counts[v] / double(n), 0.2, 0.005);
}

TEST(Config, BonusActionOdds) {
    RandomStream stream(11);
    std::map<std::string, int> counts;
    const int n = 400000;
    for (int i = 0; i < n; ++i) counts[Config::getBonusAction(stream)]++;
    EXPECT_NEAR(counts["BS"] / double(n), 0.55, 0.004);
    EXPECT_NEAR(counts["BC"] / double(n), 0.4475, 0.004);
    // About 1000 of the 400000 draws, so this rare action needs both the large count and the
    // tighter tolerance.
    EXPECT_NEAR(counts["BG"] / double(n), 0.0025, 0.0005);
}

TEST(Level, ColourDrawIsNotUniformAndAvoidsTheCurrentColour) {
    Levels levels;
    auto level = levels.incrementLevel(0);
    RandomStream stream(3);
    std::map<std::string, int> counts;
    const int n = 200000;
    for (int i = 0; i < n; ++i) counts[level->getRandomColorId(stream)]++;
    // These two have half the share of the other four, as the ends do in uMath::random: 2 * 0.1 +
    // 4 * 0.2 = 1.
    EXPECT_NEAR(counts["ablue"] / double(n), 0.1, 0.005);
    EXPECT_NEAR(counts["ared"] / double(n), 0.1, 0.005);
    for (auto c : {"agreen", "aorange", "apink", "apurple"}) EXPECT_NEAR(counts[c] / double(n), 0.2, 0.005) << c;
    counts.clear();
    for (int i = 0; i < n; ++i) counts[level->getRandomColorId(stream, "aorange")]++;
    // Looked up with count, because operator[] would insert the colour and spoil the size check
    // that follows.
    EXPECT_EQ(counts.count("aorange"), 0u);
    EXPECT_EQ(counts.size(), 5u);
    // A colour outside the list excludes nothing.
    counts.clear();
    // This colour first appears at level 9, so level 1's list does not hold it and all six can
    // still be drawn.
    for (int i = 0; i < 1000; ++i) counts[level->getRandomColorId(stream, "ayellow")]++;
    EXPECT_EQ(counts.size(), 6u);
}

TEST(Constants, Tables) {
    EXPECT_EQ(Constants::COLOR_BACKGROUND_IDS[static_cast<size_t>(Constants::colorIndex("apink"))], "glowPurple");
    EXPECT_EQ(Constants::ELIMINATED_LINKAGES[3], "explode003");
    EXPECT_EQ(Constants::EXPLODE_TINT[7], 0xFAF10Du);
    // An unknown colour gives -1, which a cast to size_t would turn into a huge index, so it has
    // to be ruled out before a table is read.
    EXPECT_EQ(Constants::colorIndex("nope"), -1);
}

