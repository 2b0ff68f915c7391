#pragma once
#include <memory>
#include <string>

#include "platform/events/Event.hpp"

namespace gameBase::events {

// The instruction pages.
class InstructionScreenEvent : public platform::events::Event {
public:
    static constexpr const char* CLOSE_BUTTON_CLICKED = "GameBaseEvent.INSTRUCTIONS_CLOSE_BUTTON_CLICKED";

    explicit InstructionScreenEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<InstructionScreenEvent>(type(), bubbles(), cancelable());
    }
    std::string qualifiedClassName() const override {
        return "com.pomarly.gameBase.events::InstructionScreenEvent";
    }
};

}  // namespace gameBase::events
