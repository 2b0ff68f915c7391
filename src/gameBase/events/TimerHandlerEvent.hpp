#pragma once
#include <memory>
#include <string>

#include "platform/events/Event.hpp"

namespace gameBase::events {

// The count-down's signals, sent on the Dispatcher.
class TimerHandlerEvent : public platform::events::Event {
public:
    static constexpr const char* TIME_WARNING = "TimerHandlerEvent.TIME_WARNING";
    static constexpr const char* TIME_END = "TimerHandlerEvent.TIME_END";

    explicit TimerHandlerEvent(std::string type) : Event(std::move(type)) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<TimerHandlerEvent>(type()); }
    std::string qualifiedClassName() const override { return "com.pomarly.gameBase.events::TimerHandlerEvent"; }
};

}  // namespace gameBase::events
