/*
 * Names the two count-down signals and gives them an event type that holds no data beyond its type
 * string; CountDownClock::onTick builds both, and a listener asks the count-down itself for the
 * time.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/events/Event.hpp"

namespace gameBase::events {

// The count-down's signals, sent on the Dispatcher.
class TimerHandlerEvent : public platform::events::ClonedEvent<TimerHandlerEvent, platform::events::Event> {
public:
    static constexpr const char* TIME_WARNING = "TimerHandlerEvent.TIME_WARNING";
    static constexpr const char* TIME_END = "TimerHandlerEvent.TIME_END";

    explicit TimerHandlerEvent(std::string type) : ClonedEvent(std::move(type)) {}
    std::string qualifiedClassName() const override { return "com.pomarly.gameBase.events::TimerHandlerEvent"; }
};

}  // namespace gameBase::events
