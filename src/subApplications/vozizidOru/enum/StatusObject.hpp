#pragma once
#include <vector>

#include "platform/events/EventDispatcher.hpp"
#include "subApplications/vozizidOru/GameBaseLink.hpp"
#include "subApplications/vozizidOru/gameStates/Level.hpp"

namespace subApplications::vozizidOru::enum_ {

// The running level's progress and every points formula. Points go to the
// game base's reward data; the flask follows the level points through
// FeedbackEvent "FILL_LIQUID" sent on this object. All arithmetic is in
// 64-bit floating point in the order written, truncated toward zero.
class StatusObject : public platform::events::EventDispatcher {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.subApplications.vozizidOru.enum::StatusObject";

    explicit StatusObject(RewardData* rewardData = nullptr);
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // The reward data the points go to (the game base's, set by userInit).
    void setRewardData(RewardData* rewardData) { rewardData_ = rewardData; }
    RewardData* rewardData() const { return rewardData_; }
    // The count-down on show (the game's TIMER_DISPLAY, set by userInit and
    // the top bar); none: nothing is counted down.
    void setCountDown(ITimerHandler* countDown) { countDown_ = countDown; }
    ITimerHandler* countDown() const { return countDown_; }

    // Takes the row and its number; level points 0; flask emptied; the
    // reward data's level set.
    void setLevel(const gameStates::LevelPtr& level);
    const gameStates::LevelPtr& level() const { return level_; }
    int levelNumber() const { return levelNumber_; }
    // Combo count back to 0.
    void reset();

    void applyRewardForChain(int lineLength);
    int getPointsForThree();
    int getPointsForFour();
    int getPointsForFive();
    void getUnstablePoints(int count);
    void getBonusPoints(int count);
    void addCashBonus();
    void addGiftBonus();
    // Seconds left of the count-down × the level number; paid, not counted
    // toward the level. Returns the bonus.
    int getEndLevelBonus();
    bool checkForNextLevel() const;
    int getComboLevel() const { return combo_; }
    void cleanup() {}

    void applyReward(int points, bool addToLevelPoints = true);

    int levelPoints() const { return levelPoints_; }
    int giftCount() const { return giftCount_; }
    int lastEndLevelSeconds() const { return endLevelSeconds_; }
    // Points paid since construction (the reward data caps its score).
    long long pointsPaid() const { return pointsPaid_; }

    // The bookkeeping of a game that nothing in play reads: the game's own
    // frame clock and stop time, the hint wait, the end-level board's state,
    // the finished levels' points, the win state and Tumlet's happiness.
    static constexpr int FRAME_RATE = 24;
    static constexpr int HAPPINESS_START = 50;
    static constexpr int HAPPINESS_MAX = 100;

    // Back to the start of a game: frames, hint wait, stop time, end-level
    // state, score list, best level, win state and happiness; the level,
    // its points and the combo stay.
    void init();
    const gameStates::LevelPtr& getLevelObj() const { return level_; }
    // The reward data's: the earned ZuzeRodi (floor of score × ratio), the
    // same with its bonus, and the score.
    int getZuzeRodi() const;
    int getPlomPayout() const;
    int getScore() const;
    // Pays points as a move does (toward the level) and gives the new score.
    int updateScore(int points);
    int getGiftBonus() const { return giftCount_; }

    // The frame clock counts frames of play while it runs; at the stop time
    // (whole seconds of play, 0: none) it stops by itself.
    void setStopTime(int seconds);
    int stopTime() const { return stopTime_; }
    // Stop and start also pause and resume the count-down.
    void stopTimer();
    void startTimer();
    // True while the clock stands.
    bool checkPause() const { return paused_; }
    void updateTimer();
    // Whole seconds of play.
    int getGameTimer() const;
    int gameFrames() const { return gameFrames_; }

    // The count-down's warning as the game shows it.
    void showWarningTime() { warningShown_ = true; }
    void hideWarningTime() { warningShown_ = false; }
    bool isWarningTimeShown() const { return warningShown_; }

    // Keeps the level points of the level played, in order.
    void updateStats();
    const std::vector<int>& scoreList() const { return scoreList_; }
    // The best level number reached so far.
    void setMaxLevelInfo(int levelNumber);
    int maxLevel() const { return maxLevel_; }

    // One frame more of waiting for a move; true once the wait reaches the
    // row's hint time, after which the wait starts again.
    void increaseHintTime() { ++hintFrames_; }
    bool checkForHintTime();
    int hintFrames() const { return hintFrames_; }

    // The end-level board: shown, then taken away (which marks it done).
    void showEndLevel();
    void removeEndLevel();
    bool getEndLevelDone() const { return endLevelDone_; }
    bool isEndLevelShown() const { return endLevelShown_; }

    void setWinState(bool won) { winState_ = won; }
    bool getWinState() const { return winState_; }
    // Held within 0 … HAPPINESS_MAX.
    void setHappiness(int value);
    int getHappiness() const { return happiness_; }

private:
    void fillFlask();

    ITimerHandler* countDown_ = nullptr;
    RewardData* rewardData_;
    gameStates::LevelPtr level_;
    int levelNumber_ = 0;
    int levelPoints_ = 0;
    int combo_ = 0;
    int pointValue_ = 5;
    int cashBonusIncrement_ = 5;
    int giftCount_ = 0;
    int endLevelSeconds_ = 0;
    long long pointsPaid_ = 0;

    int frameRate_ = FRAME_RATE;
    int gameFrames_ = 0;
    int hintFrames_ = 0;
    int stopTime_ = 0;
    bool paused_ = false;
    bool warningShown_ = false;
    std::vector<int> scoreList_;
    int maxLevel_ = 0;
    bool endLevelShown_ = false;
    bool endLevelDone_ = false;
    bool winState_ = false;
    int happiness_ = HAPPINESS_START;
};

}  // namespace subApplications::vozizidOru::enum_
