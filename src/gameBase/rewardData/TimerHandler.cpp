/*
 * Runs the count-down in three layers. CountDown does the arithmetic and says what each tick
 * means, CountDownClock drives it from a platform timer and sends the events and sounds, and
 * TimerHandler passes colours and texts to a bound label. init must load a time before ticks mean
 * anything, and cleanup ends the clock for good.
 */
#include "gameBase/rewardData/TimerHandler.hpp"

#include <cmath>

#include "gameBase/assets/SoundScheduler.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/events/TimerHandlerEvent.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "platform/base/Value.hpp"

namespace gameBase::rewardData {

void CountDown::init(double minutes, double seconds, int32_t warning, bool minutesFlag,
                     std::optional<std::string> soundId) {
    // Fractions of a second are cut: 1 minute and 30.9 seconds give 90.
    double total = std::trunc(minutes * 60 + seconds);
    if (std::isnan(total)) total = 0;
    timeLeft = total > 2147483647.0 ? 2147483647 : total < -2147483647.0 ? -2147483647 : int32_t(total);
    warningTime = warning;
    showingMinutes = minutesFlag;
    warningSoundId = std::move(soundId);
}

std::string CountDown::format(int32_t seconds, bool showingMinutes) {
    if (!showingMinutes) return platform::base::numberToString(seconds);
    auto two = [](int32_t n) {
        std::string s = platform::base::numberToString(n);
        return n < 10 ? "0" + s : s;
    };
    // Minutes are not carried into hours: 75 gives "01:15" and 6000 gives "100:00".
    return two(seconds / 60) + ":" + two(seconds % 60);
}

CountDown::Tick CountDown::tick() {
    Tick t;
    if (timeLeft > 0) {
        --timeLeft;
        t.text = format(timeLeft, showingMinutes);
        // The second comes off before this test. From 3 with a warning time of 2, the ticks show 2
        // (warning and sound), 1 and 0 (sound), then end. A start at or below the warning time
        // plays the sound but never sets the warning.
        if (timeLeft <= warningTime) {
            t.warning = timeLeft == warningTime;
            t.sound = warningSoundId.has_value();
        }
    } else {
        t.text = "0";
        t.ended = true;
    }
    return t;
}

CountDownClock::CountDownClock(int32_t defaultColor_, int32_t warningColor_, ColorHook showColor, TextHook showText)
    : defaultColor(defaultColor_), warningColor(warningColor_), showColor_(std::move(showColor)),
      showText_(std::move(showText)) {
    tickListener_ = platform::events::Listener::bind(this, &CountDownClock::onTick);
    timer_.addEventListener(platform::loop::TimerEvent::TIMER, tickListener_);
}

CountDownClock::~CountDownClock() { cleanup(); }

void CountDownClock::init(double minutes, double seconds, int32_t warningTime, bool showingMinutes,
                          std::optional<std::string> warningSoundId) {
    if (cleaned_) return;
    state_.init(minutes, seconds, warningTime, showingMinutes, std::move(warningSoundId));
    // An earlier run may have left the warning colour on the label. A timer already running is not
    // restarted.
    showColor_(defaultColor);
    if (!timer_.running()) timer_.start();
}

void CountDownClock::startTimer() {
    if (!cleaned_ && !timer_.running()) timer_.start();
}

void CountDownClock::cleanup() {
    // The flag keeps init and startTimer from starting the timer again, and with the listener gone
    // a tick after resetTimer reaches nothing.
    cleaned_ = true;
    timer_.stop();
    timer_.removeEventListener(platform::loop::TimerEvent::TIMER, tickListener_);
}

void CountDownClock::onTick(platform::events::Event&) {
    CountDown::Tick t = state_.tick();
    if (t.warning) {
        showColor_(warningColor);
        dispatcher::Dispatcher::getInstance()->dispatchEvent(
            std::make_shared<events::TimerHandlerEvent>(events::TimerHandlerEvent::TIME_WARNING));
    }
    if (t.sound) assets::SoundScheduler::playSound(*state_.warningSoundId);
    if (t.ended) {
        // Stops before sending TIME_END, so a listener that calls init finds the timer idle and
        // can start a new run; stopping afterwards would halt that run.
        timer_.stop();
        dispatcher::Dispatcher::getInstance()->dispatchEvent(
            std::make_shared<events::TimerHandlerEvent>(events::TimerHandlerEvent::TIME_END));
    }
    showText_(t.text);
}

// The hooks go to the base before text_ exists, which works because the clock's constructor only
// stores them.
TimerHandler::TimerHandler()
    : ClockedTimerHandler(
          0xFFFFFF, 0xE50000,
          [this](int32_t color) {
              if (auto label = labelField_.lock()) label->setColor(color);
          },
          [this](const std::string& text) {
              text_ = text;
              // The label is held weakly; once it is gone the write is skipped, but text_ still
              // follows the count.
              if (auto label = labelField_.lock()) label->setValue(RewardData::TIMER, text_);
          }) {}

TimerHandler::~TimerHandler() = default;

void TimerHandler::init(double minutes, double seconds, int32_t warningTime, bool showingMinutes,
                        std::optional<std::string> warningSoundId) {
    clock_.init(minutes, seconds, warningTime, showingMinutes, std::move(warningSoundId));
}

}  // namespace gameBase::rewardData
