#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.hpp"

namespace gameBase::rewardData {

class TimerHandler;

// The scoreboard of one game: score with an optional cap, the ZuzeRodi
// ratio and the ZuzeRodi earned from the score, bonus, level, lives, result
// and game-type flags, custom variables and one count-down.
//
// Its "UPDATE_VALUE" events (RewardDataEvent) go to listeners on the reward
// data itself, and only while the class-wide isInfoBarEnabled or this
// object's isDispatchingEnabled is on.
class RewardData : public platform::events::EventDispatcher {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.gameBase.rewardData::RewardData";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    static constexpr const char* SCORE = "SCORE";
    static constexpr const char* MAX_SCORE = "MAX_SCORE";
    static constexpr const char* ZUZERODI_RATIO = "ZUZERODI_RATIO";
    static constexpr const char* ZUZERODI_BONUS = "ZUZERODI_BONUS";
    static constexpr const char* LEVEL = "LEVELS";
    static constexpr const char* LIVES = "LIVES";
    static constexpr const char* TIMER = "TIMER";
    static constexpr const char* ZUZERODI = "zuzerodi";
    static constexpr double DEFAULT_ZUZERODI_RATIO_VALUE = 0.0025;
    static constexpr int32_t GAME_RESULT_USER_QUIT = 0;
    static constexpr int32_t GAME_RESULT_LOST_WITH_LEVELS = 1;
    static constexpr int32_t GAME_RESULT_WON = 2;
    static constexpr int32_t GAME_RESULT_LOST_NO_LEVELS = 3;
    static constexpr int32_t GAME_RESULT_TIMEOUT = 4;
    static constexpr int32_t GAME_TYPE_ENDLESS = 0;
    static constexpr int32_t GAME_TYPE_LEVELS = 1;
    static constexpr int32_t GAME_TYPE_WITH_END_NO_LEVELS = 2;
    static constexpr int32_t DEFAULT_MAX_SCORE = 2147483647;

    // One switch for every reward data (the game base's top bar sets it).
    static inline bool isInfoBarEnabled = false;
    // This reward data's own switch (the game's on-screen display sets it).
    bool isDispatchingEnabled = false;

    RewardData();
    ~RewardData() override;

    int32_t getScore() const { return score_; }
    int32_t score() const { return score_; }
    void setScore(double value);
    void addToScore(double value);
    int32_t getMaxScore() const { return maxScore_; }
    void setMaxScore(int32_t value) { maxScore_ = value; }

    double getZuzerodiRatio() const { return ratio_; }
    double zuzerodiRatio() const { return ratio_; }
    void setZuzerodiRatio(double value) { ratio_ = value; }
    // Points per ZuzeRodi, rounded half up; 0 for a ratio of 0 or NaN.
    int32_t inverseZuzerodiRatio() const;
    // Sets the ratio to 1 / n; 0 is ignored.
    void setInverseZuzerodiRatio(int32_t n);
    // floor(score × ratio), never stored.
    int32_t getZuzerodi() const;
    int32_t zuzeRodi() const { return getZuzerodi(); }
    double getZuzerodiBonus() const { return bonus_; }
    void setZuzerodiBonus(double value) { bonus_ = value; }

    int32_t getLevel() const { return level_; }
    int32_t level() const { return level_; }
    void setLevel(int32_t value);
    void addToLevel(int32_t value);
    int32_t getLives() const { return lives_; }
    int32_t lives() const { return lives_; }
    void setLives(int32_t value);
    void addToLives(int32_t value);

    // The count-down, made on the first call.
    std::shared_ptr<TimerHandler> getTimerHandler();

    // 0 quit, 4 time-out, 2 won, 1 lost with levels, else 3 (first that holds).
    int32_t resultFlag() const;
    void setResultFlag(int32_t flag);
    int32_t getWinFlag() const { return resultFlag(); }
    // 1 with levels, else 0.
    int32_t gameType() const { return hasLevels_ ? GAME_TYPE_LEVELS : GAME_TYPE_ENDLESS; }
    void setGameType(int32_t type);

    void setUserQuitGame(bool b) { quit_ = b; }
    bool userTimedOut() const { return timedOut_; }
    void setUserTimedOut(bool b) { timedOut_ = b; }
    void setHasLevels(bool b) { hasLevels_ = b; }
    void setGameWasWon(bool b) { won_ = b; }
    bool getGameWasWon() const { return won_; }

    void initializeVariable(const std::string& id, double initialValue = 0, bool ifSetToInitialOnReset = true);
    void addToValue(const std::string& id, double value);
    void setValue(const std::string& id, double value);
    // A built-in or custom value; -1 for an id that names nothing.
    double getValue(const std::string& id) const;

    // Score 0 (one event), bonus 0, won and quit off, reset custom values back.
    void reset();
    void destroy();

private:
    void send(const std::string& id);

    int32_t score_ = 0;
    int32_t maxScore_ = DEFAULT_MAX_SCORE;
    double ratio_ = DEFAULT_ZUZERODI_RATIO_VALUE;
    double bonus_ = 0;
    int32_t level_ = 1;
    int32_t lives_ = 3;
    bool quit_ = false, timedOut_ = false, hasLevels_ = false, won_ = false;
    std::map<std::string, double> custom_;
    std::map<std::string, double> resetValues_;
    std::shared_ptr<TimerHandler> timer_;
};

using RewardDataPtr = std::shared_ptr<RewardData>;

}  // namespace gameBase::rewardData
