#pragma once
#include <cstdint>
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

// The reward data's count-down: writes into a bound ILabelTextField under
// the id "TIMER", white by default and 0xE50000 when warning.
class TimerHandler : public virtual platform::base::Object, public virtual interfaces::ITimerHandler {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.gameBase.rewardData::TimerHandler";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    TimerHandler();
    ~TimerHandler() override;

    void init(double minutes, double seconds, int32_t warningTime, bool showingMinutes,
              std::optional<std::string> warningSoundId = std::nullopt) override;
    void resetTimer() override;
    void startTimer() override;
    void stopTimer() override;
    double getTime() const override { return state_.timeLeft; }
    void setDefaultColor(int32_t color) override { defaultColor_ = color; }
    void setWarningColor(int32_t color) override { warningColor_ = color; }
    int32_t defaultColor() const override { return defaultColor_; }
    int32_t warningColor() const override { return warningColor_; }
    void setLabelTextField(const std::shared_ptr<interfaces::ILabelTextField>& label) override { label_ = label; }
    std::shared_ptr<interfaces::ILabelTextField> labelTextField() const override { return label_.lock(); }
    void cleanup() override;
    // The text last written.
    const std::string& timeText() const { return text_; }

private:
    void onTick(platform::events::Event&);

    platform::loop::Timer timer_{1000};
    platform::events::Listener tickListener_;
    CountDown state_;
    std::string text_;
    int32_t defaultColor_ = 0xFFFFFF;
    int32_t warningColor_ = 0xE50000;
    std::weak_ptr<interfaces::ILabelTextField> label_;
    bool cleaned_ = false;
};

}  // namespace gameBase::rewardData
