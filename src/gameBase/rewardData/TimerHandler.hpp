#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gameBase/interfaces/ITimerHandler.hpp"
#include "platform/base/Object.hpp"
#include "platform/events/Event.hpp"
#include "platform/loop/Timer.hpp"

namespace gameBase::rewardData {

// The rule set shared by every count-down: the tick's arithmetic and texts.
// Implementations supply how colours, texts, events and sounds come out.
class CountDown {
public:
    struct Tick {
        std::string text;
        bool warning = false;   // the warning time was reached exactly
        bool sound = false;     // the warning sound plays
        bool ended = false;     // "0" after 0: stop and TIME_END
    };
    void init(double minutes, double seconds, int32_t warningTime, bool showingMinutes,
              std::optional<std::string> warningSoundId);
    Tick tick();
    int32_t timeLeft = 0;
    int32_t warningTime = 0;
    bool showingMinutes = false;
    std::optional<std::string> warningSoundId;
    static std::string format(int32_t seconds, bool showingMinutes);
};

// The ticking part of every count-down: a 1000 ms platform timer over the
// rules, the two colours, the warning event and sound, the end. Its owner
// says how a colour and a text are shown.
class CountDownClock {
public:
    using ColorHook = std::function<void(int32_t)>;
    using TextHook = std::function<void(const std::string&)>;
    CountDownClock(int32_t defaultColor, int32_t warningColor, ColorHook showColor, TextHook showText);
    ~CountDownClock();
    CountDownClock(const CountDownClock&) = delete;
    CountDownClock& operator=(const CountDownClock&) = delete;

    void init(double minutes, double seconds, int32_t warningTime, bool showingMinutes,
              std::optional<std::string> warningSoundId);
    void resetTimer() { timer_.reset(); }
    void startTimer();
    void stopTimer() { timer_.stop(); }
    // Stops for good.
    void cleanup();
    double timeLeft() const { return state_.timeLeft; }
    int32_t defaultColor = 0xFFFFFF;
    int32_t warningColor = 0xE50000;

private:
    void onTick(platform::events::Event&);
    platform::loop::Timer timer_{1000};
    platform::events::Listener tickListener_;
    CountDown state_;
    ColorHook showColor_;
    TextHook showText_;
    bool cleaned_ = false;
};

// The reward data's count-down: writes into a bound ILabelTextField under
// the id "TIMER", white by default and 0xE50000 when warning.
// What every count-down answers from its clock and its bound label; the
// owner gives the clock its colours and says how a colour and a text show.
class ClockedTimerHandler : public virtual interfaces::ITimerHandler {
public:
    void resetTimer() override { clock_.resetTimer(); }
    void startTimer() override { clock_.startTimer(); }
    void stopTimer() override { clock_.stopTimer(); }
    double getTime() const override { return clock_.timeLeft(); }
    void setDefaultColor(int32_t color) override { clock_.defaultColor = color; }
    void setWarningColor(int32_t color) override { clock_.warningColor = color; }
    int32_t defaultColor() const override { return clock_.defaultColor; }
    int32_t warningColor() const override { return clock_.warningColor; }
    void setLabelTextField(const std::shared_ptr<interfaces::ILabelTextField>& label) override { labelField_ = label; }
    std::shared_ptr<interfaces::ILabelTextField> labelTextField() const override { return labelField_.lock(); }

protected:
    ClockedTimerHandler(int32_t defaultColor, int32_t warningColor, CountDownClock::ColorHook showColor,
                        CountDownClock::TextHook showText)
        : clock_(defaultColor, warningColor, std::move(showColor), std::move(showText)) {}

    std::weak_ptr<interfaces::ILabelTextField> labelField_;
    CountDownClock clock_;
};

class TimerHandler : public virtual platform::base::Object, public ClockedTimerHandler {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.gameBase.rewardData::TimerHandler";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    TimerHandler();
    ~TimerHandler() override;

    void init(double minutes, double seconds, int32_t warningTime, bool showingMinutes,
              std::optional<std::string> warningSoundId = std::nullopt) override;
    void cleanup() override { clock_.cleanup(); }
    // The text last written.
    const std::string& timeText() const { return text_; }

private:
    std::string text_;
};

}  // namespace gameBase::rewardData
