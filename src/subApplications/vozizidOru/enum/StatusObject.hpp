#pragma once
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
    // Seconds left of TIMER_DISPLAY × the level number; paid, not counted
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

private:
    void fillFlask();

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
};

}  // namespace subApplications::vozizidOru::enum_
