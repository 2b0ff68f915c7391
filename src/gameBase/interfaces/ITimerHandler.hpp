#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gameBase/interfaces/ILabelTextField.hpp"

namespace gameBase::interfaces {

// A per-second count-down. Every implementation follows one set of rules:
// init shows nothing until the first tick one second later; each tick takes
// a second off and shows it ("mm:ss" or plain seconds); reaching the warning
// time exactly gives the warning colour and one
// "TimerHandlerEvent.TIME_WARNING" on the Dispatcher; at or below it the
// warning sound plays on every tick down to 0; the tick after 0 shows "0",
// stops and sends "TimerHandlerEvent.TIME_END" on the Dispatcher.
class ITimerHandler {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.gameBase.interfaces::ITimerHandler";
    virtual ~ITimerHandler() = default;

    virtual void init(double minutes, double seconds, int32_t warningTime, bool showingMinutes,
                      std::optional<std::string> warningSoundId = std::nullopt) = 0;
    // Stops and starts the tick count anew; time, text and colour stay.
    virtual void resetTimer() = 0;
    // Resumes from the time left; the next tick comes one second later.
    virtual void startTimer() = 0;
    // Pauses; the part of a second that had passed is lost.
    virtual void stopTimer() = 0;
    // Seconds left.
    virtual double getTime() const = 0;
    virtual void setDefaultColor(int32_t color) = 0;
    virtual void setWarningColor(int32_t color) = 0;
    virtual int32_t defaultColor() const = 0;
    virtual int32_t warningColor() const = 0;
    // The label written into; never owned.
    virtual void setLabelTextField(const std::shared_ptr<ILabelTextField>& label) = 0;
    virtual std::shared_ptr<ILabelTextField> labelTextField() const = 0;
    // Stops for good: nothing is written or sent any more.
    virtual void cleanup() = 0;
};

}  // namespace gameBase::interfaces
