#pragma once
// What the game's model uses of the game base: the reward data (score and
// level) and the level count-down. Kept in one header so that the model's
// sources name these types one way.
#include <string>

namespace subApplications::vozizidOru {

// The count-down contract (the game base's ITimerHandler).
class ITimerHandler {
public:
    virtual ~ITimerHandler() = default;
    virtual void init(int minutes, int seconds, int warningTime, bool showingMinutes,
                      const std::string& warningSoundId = "") = 0;
    virtual void stopTimer() = 0;
    virtual void startTimer() = 0;
    virtual int getTime() = 0;
};

// The scoreboard the model pays into (the game base's RewardData).
class RewardData {
public:
    void addToScore(int points) {
        long long s = static_cast<long long>(score_) + points;
        score_ = s > 2147483647LL ? 2147483647 : static_cast<int>(s);
    }
    void setLevel(int level) { level_ = level; }
    int getScore() const { return score_; }
    int getLevel() const { return level_; }
    double getZuzerodiRatio() const { return ratio_; }
    void setZuzerodiRatio(double r) { ratio_ = r; }
    void reset() { score_ = 0; }

private:
    int score_ = 0;
    int level_ = 1;
    double ratio_ = 0.0025;
};

}  // namespace subApplications::vozizidOru
