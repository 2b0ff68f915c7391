/*
 * Signals that an instruction page was closed, by type text alone.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/events/Event.hpp"

namespace gameBase::events {

// The instruction pages.
class InstructionScreenEvent : public platform::events::ClonedEvent<InstructionScreenEvent, platform::events::Event> {
public:
    // INSTRUCTIONS in the text keeps this apart from the start menu's close signal, which a
    // listener may want to treat differently.
    static constexpr const char* CLOSE_BUTTON_CLICKED = "GameBaseEvent.INSTRUCTIONS_CLOSE_BUTTON_CLICKED";

    explicit InstructionScreenEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : ClonedEvent(std::move(type), bubbles, cancelable) {}
    std::string qualifiedClassName() const override {
        return "com.pomarly.gameBase.events::InstructionScreenEvent";
    }
};

}  // namespace gameBase::events
