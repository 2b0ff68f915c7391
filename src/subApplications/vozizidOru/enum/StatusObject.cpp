/*
 * Keeps the score state of a game and turns chains, bonuses and leftover time into points. The
 * reward methods compute an amount and hand it to applyReward, which books it, forwards it to
 * rewardData_ and reports the fill level. Some rewards raise the score without counting towards
 * the level target. A separate frame counter, fed by updateTimer, measures game time next to the
 * external countDown_. Both rewardData_ and countDown_ may be null.
 */
#include "subApplications/vozizidOru/enum/StatusObject.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "subApplications/vozizidOru/events/FeedbackEvent.hpp"

namespace subApplications::vozizidOru::enum_ {

namespace {
// Truncation toward zero into a 32-bit whole number (wrapping like one).
int toWhole(double v) {
    // Infinity and NaN become 0. Values outside the int range wrap modulo 2^32: 4294967297 gives
    // 1, and 2147483648 gives -2147483648.
    if (!std::isfinite(v)) return 0;
    const double t = std::trunc(v);
    if (t >= -2147483648.0 && t <= 2147483647.0) return static_cast<int>(t);
    const double m = std::fmod(t, 4294967296.0);
    return static_cast<int>(static_cast<int64_t>(m < 0 ? m + 4294967296.0 : m) & 0xFFFFFFFF);
}
}  // namespace

StatusObject::StatusObject(RewardData* rewardData) : rewardData_(rewardData) {}

// The number is copied from the level, so later changes to a shared Level do not reach
// levelNumber_ until this is called again. combo_ carries over; only reset() clears it.
void StatusObject::setLevel(const gameStates::LevelPtr& level) {
    level_ = level;
    levelNumber_ = level ? level->level() : 0;
    levelPoints_ = 0;
    dispatchEvent(std::make_shared<events::FeedbackEvent>(events::FeedbackEvent::FILL_LIQUID, "", 0.0));
    if (rewardData_) rewardData_->setLevel(levelNumber_);
}

void StatusObject::reset() { combo_ = 0; }

void StatusObject::applyRewardForChain(int lineLength) {
    // Lengths below 3 leave this at 0, which applyReward ignores, and do not raise the combo.
    int points = 0;
    if (lineLength == 3) points = getPointsForThree();
    else if (lineLength == 4) points = getPointsForFour();
    else if (lineLength >= 5) points = getPointsForFive();
    applyReward(points);
}

int StatusObject::getPointsForThree() {
    combo_ += 1;
    const double L = levelNumber_;
    return toWhole((pointValue_ + pointValue_ * L) * (0.8 + combo_ / 5.0));
}

int StatusObject::getPointsForFour() { return getPointsForThree(); }

int StatusObject::getPointsForFive() {
    combo_ += 1;
    const double L = levelNumber_;
    // Tripled before truncation, so the result can be more than three times the truncated amount
    // for a chain of three.
    return toWhole(3 * ((pointValue_ + pointValue_ * L) * (0.8 + combo_ / 5.0)));
}

// Pays at once, without the combo; at level number 0 the product is 0 and nothing is paid.
void StatusObject::getUnstablePoints(int count) {
    applyReward(toWhole(static_cast<double>(pointValue_) * levelNumber_ * count));
}

void StatusObject::getBonusPoints(int count) {
    applyReward(toWhole((pointValue_ + 3.0 * levelNumber_) * count));
}

void StatusObject::addCashBonus() {
    const double ratio = rewardData_ ? rewardData_->getZuzerodiRatio() : 0;
    // The ratio is a divisor, so zero or no reward data means no payment. false keeps the cash out
    // of the level target.
    if (ratio > 0) applyReward(toWhole(cashBonusIncrement_ / ratio), false);
}

void StatusObject::addGiftBonus() { giftCount_ += 1; }

// Every call pays the bonus again, so call it once per level. A time of 20 at level 3 pays 60.
int StatusObject::getEndLevelBonus() {
    auto* timer = countDown_;
    endLevelSeconds_ = timer ? toWhole(timer->getTime()) : 0;
    const int bonus = toWhole(1.0 * levelNumber_ * endLevelSeconds_);
    applyReward(bonus, false);
    return bonus;
}

bool StatusObject::checkForNextLevel() const { return level_ && levelPoints_ >= level_->points(); }

void StatusObject::applyReward(int points, bool addToLevelPoints) {
    if (points <= 0) return;
    pointsPaid_ += points;
    if (rewardData_) rewardData_->addToScore(points);
    // Added as double, so a sum beyond the int range wraps in toWhole instead of overflowing.
    if (addToLevelPoints) levelPoints_ = toWhole(static_cast<double>(levelPoints_) + points);
    fillFlask();
}

// The game's bookkeeping ------------------------------------------------------

void StatusObject::init() {
    frameRate_ = FRAME_RATE;
    gameFrames_ = 0;
    hintFrames_ = 0;
    stopTime_ = 0;
    paused_ = false;
    warningShown_ = false;
    scoreList_.clear();
    maxLevel_ = 0;
    endLevelShown_ = false;
    endLevelDone_ = false;
    winState_ = false;
    happiness_ = HAPPINESS_START;
}

int StatusObject::getZuzeRodi() const { return rewardData_ ? rewardData_->getZuzerodi() : 0; }

int StatusObject::getPlomPayout() const {
    return rewardData_ ? toWhole(double(rewardData_->getZuzerodi()) + rewardData_->getZuzerodiBonus()) : 0;
}

int StatusObject::getScore() const { return rewardData_ ? rewardData_->getScore() : 0; }

int StatusObject::updateScore(int points) {
    applyReward(points);
    return getScore();
}

void StatusObject::setStopTime(int seconds) {
    // Zero or less means no limit. A limit that has already passed pauses the clock at once.
    stopTime_ = std::max(0, seconds);
    if (stopTime_ > 0 && getGameTimer() >= stopTime_) paused_ = true;
}

void StatusObject::stopTimer() {
    paused_ = true;
    if (auto* timer = countDown_) timer->stopTimer();
}

// The stop time stays in force: if it has been reached, the next updateTimer counts one frame and
// pauses again.
void StatusObject::startTimer() {
    paused_ = false;
    if (auto* timer = countDown_) timer->startTimer();
}

void StatusObject::updateTimer() {
    if (paused_) return;
    ++gameFrames_;
    if (stopTime_ > 0 && getGameTimer() >= stopTime_) paused_ = true;
}

// Whole seconds, rounded down, so a stop time of 5 takes effect at frame 5 * frameRate_.
int StatusObject::getGameTimer() const { return frameRate_ > 0 ? gameFrames_ / frameRate_ : 0; }

void StatusObject::updateStats() { scoreList_.push_back(levelPoints_); }

void StatusObject::setMaxLevelInfo(int levelNumber) { maxLevel_ = std::max(maxLevel_, levelNumber); }

bool StatusObject::checkForHintTime() {
    const int wait = (level_ ? level_->hintTime() : 10) * frameRate_;
    if (hintFrames_ < wait) return false;
    hintFrames_ = 0;
    return true;
}

void StatusObject::showEndLevel() {
    endLevelShown_ = true;
    endLevelDone_ = false;
}

void StatusObject::removeEndLevel() {
    // Without this test, a call with no end-level display up would mark it as done.
    if (!endLevelShown_) return;
    endLevelShown_ = false;
    endLevelDone_ = true;
}

void StatusObject::setHappiness(int value) { happiness_ = std::clamp(value, 0, HAPPINESS_MAX); }

void StatusObject::fillFlask() {
    const double target = level_ ? level_->points() : 0;
    // 150 of 300 points gives 0.5 and 330 gives 1.1, as the fraction is not capped. Without a
    // level or a positive target it counts as full.
    const double fraction = target > 0 ? levelPoints_ / target : 1;
    if (hasEventListener(events::FeedbackEvent::FILL_LIQUID))
        dispatchEvent(std::make_shared<events::FeedbackEvent>(events::FeedbackEvent::FILL_LIQUID, "", fraction));
}

}  // namespace subApplications::vozizidOru::enum_
