/*
 * Gives the top bar's requests and notices an event type with nothing beyond the type string.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/events/Event.hpp"

namespace gameBase::events {

// Type names of the top bar that do not bubble.
class TopBarEvent : public platform::events::ClonedEvent<TopBarEvent, platform::events::Event> {
public:
    // The strings begin with "GameBaseEvent.", not with this class's name, so code that matches on
    // literal text must use that prefix.
    static constexpr const char* MUTE_SOUND = "GameBaseEvent.MUTE_SOUND";
    static constexpr const char* UNMUTE_SOUND = "GameBaseEvent.UNMUTE_SOUND";
    static constexpr const char* READY = "GameBaseEvent.READY";
    static constexpr const char* CLOSE_BUTTON_CLICKED = "GameBaseEvent.CLOSE_BUTTON_CLICKED";
    static constexpr const char* CREATE = "GameBaseEvent.CREATE";

    explicit TopBarEvent(std::string type) : ClonedEvent(std::move(type)) {}
    std::string qualifiedClassName() const override { return "com.pomarly.gameBase.events::TopBarEvent"; }
};

}  // namespace gameBase::events
