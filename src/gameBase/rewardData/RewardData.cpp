/*
 * Keeps one game's score, level, lives, flags and custom variables, and reports changes to its
 * listeners. Setters store first and then call send, which reads the new value back through
 * getValue, so an event carries what was really stored, cap included. Built-in values live in
 * fields and custom ones in a map, with a second map for the values that reset restores. The
 * count-down is made on demand and stopped when the object goes.
 */
#include "gameBase/rewardData/RewardData.hpp"

#include <cmath>
#include <limits>

#include "base/Report.hpp"
#include "gameBase/events/RewardDataEvent.hpp"
#include "gameBase/rewardData/TimerHandler.hpp"

namespace gameBase::rewardData {

namespace {
// Brings a sum back into the 32-bit range (saturating).
int32_t clampToInt32(double v) {
    // NaN and out-of-range values are caught before the cast, which would be undefined for them.
    if (std::isnan(v)) return 0;
    if (v >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (v <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::trunc(v));
}
}  // namespace

RewardData::RewardData() { reset(); }

RewardData::~RewardData() {
    // Callers may still hold the shared count-down, so dropping the pointer alone would not stop
    // it.
    if (timer_) timer_->cleanup();
}

void RewardData::send(const std::string& id) {
    if (!isInfoBarEnabled && !isDispatchingEnabled) return;
    dispatchEvent(std::make_shared<events::RewardDataEvent>(events::RewardDataEvent::UPDATE_VALUE, id, getValue(id)));
}

void RewardData::setScore(double value) {
    int32_t v = clampToInt32(value);
    // A cap of 0 means no cap. With a cap of 100, a score of 90 plus 25 becomes 115 and is stored
    // as 100.
    if (maxScore_ != 0 && v > maxScore_) v = maxScore_;
    score_ = v;
    send(SCORE);
}

void RewardData::addToScore(double value) { setScore(double(score_) + value); }

int32_t RewardData::inverseZuzerodiRatio() const {
    if (std::isnan(ratio_) || ratio_ == 0) return 0;
    // A ratio of 0.0025 gives 400, and 0.4 gives 2.5, rounded to 3.
    return clampToInt32(std::floor(1.0 / ratio_ + 0.5));
}

void RewardData::setInverseZuzerodiRatio(int32_t n) {
    if (n != 0) ratio_ = 1.0 / n;
}

int32_t RewardData::getZuzerodi() const {
    double product = double(score_) * ratio_;
    // An infinite ratio times a score of 0 is NaN and counts as 0; otherwise 999 × 0.0025 = 2.4975
    // gives 2.
    if (std::isnan(product)) return 0;
    return clampToInt32(std::floor(product));
}

void RewardData::setLevel(int32_t value) {
    level_ = value;
    send(LEVEL);
}
void RewardData::addToLevel(int32_t value) { setLevel(clampToInt32(double(level_) + value)); }
void RewardData::setLives(int32_t value) {
    lives_ = value;
    send(LIVES);
}
void RewardData::addToLives(int32_t value) { setLives(clampToInt32(double(lives_) + value)); }

std::shared_ptr<TimerHandler> RewardData::getTimerHandler() {
    if (!timer_) timer_ = std::make_shared<TimerHandler>();
    return timer_;
}

int32_t RewardData::resultFlag() const {
    if (quit_) return GAME_RESULT_USER_QUIT;
    if (timedOut_) return GAME_RESULT_TIMEOUT;
    if (won_) return GAME_RESULT_WON;
    if (hasLevels_) return GAME_RESULT_LOST_WITH_LEVELS;
    return GAME_RESULT_LOST_NO_LEVELS;
}

// Changes only the flags that belong to the given result. Quit and time-out stay set and are
// tested first in resultFlag, so they outrank a later win; an unknown flag changes nothing.
void RewardData::setResultFlag(int32_t flag) {
    switch (flag) {
        case GAME_RESULT_USER_QUIT: quit_ = true; break;
        case GAME_RESULT_LOST_WITH_LEVELS:
            hasLevels_ = true;
            won_ = false;
            break;
        case GAME_RESULT_WON: won_ = true; break;
        case GAME_RESULT_LOST_NO_LEVELS:
            hasLevels_ = false;
            won_ = false;
            break;
        case GAME_RESULT_TIMEOUT: timedOut_ = true; break;
        default: break;
    }
}

void RewardData::setGameType(int32_t type) {
    if (type == GAME_TYPE_LEVELS) {
        hasLevels_ = true;
    } else {
        hasLevels_ = false;
        // Written directly, so no LEVEL event is sent.
        level_ = 0;
    }
}

void RewardData::initializeVariable(const std::string& id, double initialValue, bool ifSetToInitialOnReset) {
    // The first definition wins: a repeated id keeps both its current value and its reset value.
    if (custom_.count(id)) {
        ::base::Report::TRACE_INFO(this, "WARNING: variable with name", id, "exists, no new variable is created");
        return;
    }
    custom_[id] = initialValue;
    if (ifSetToInitialOnReset) resetValues_[id] = initialValue;
}

void RewardData::addToValue(const std::string& id, double value) {
    auto it = custom_.find(id);
    if (it == custom_.end()) return;
    it->second += value;
    send(id);
}

void RewardData::setValue(const std::string& id, double value) {
    auto it = custom_.find(id);
    if (it != custom_.end()) it->second = value;
    else initializeVariable(id, value);
    send(id);
}

double RewardData::getValue(const std::string& id) const {
    if (id == SCORE) return score_;
    if (id == MAX_SCORE) return maxScore_;
    if (id == ZUZERODI_RATIO) return ratio_;
    if (id == LEVEL) return level_;
    if (id == LIVES) return lives_;
    if (id == ZUZERODI_BONUS) return bonus_;
    auto it = custom_.find(id);
    // A custom variable may itself hold -1, so this result alone does not prove that the id is
    // unknown.
    return it == custom_.end() ? -1 : it->second;
}

void RewardData::reset() {
    setScore(0);
    bonus_ = 0;
    won_ = false;
    quit_ = false;
    // Works on a copy because setValue sends events, and a listener could add variables or call
    // destroy during the loop. Level, lives and the time-out flag are left as they are.
    auto resets = resetValues_;
    for (const auto& [id, v] : resets) setValue(id, v);
}

void RewardData::destroy() {
    custom_.clear();
    resetValues_.clear();
    if (timer_) timer_->cleanup();
    timer_.reset();
    removeAllEventListeners();
}

}  // namespace gameBase::rewardData
