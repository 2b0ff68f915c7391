/*
 * Adds type texts to the platform's event and no data of its own, so a listener tells one signal
 * from another by the type.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/events/Event.hpp"

namespace gameBase::events {

// A plain event of the game base, named by its type alone.
class GameBaseEvent : public platform::events::ClonedEvent<GameBaseEvent, platform::events::Event> {
public:
    static constexpr const char* GAME_LOST = "GameBaseEvent.GAME_LOST";
    static constexpr const char* GAME_WON = "GameBaseEvent.GAME_WON";
    static constexpr const char* GO_TO_MOCKUP_ARCADE = "GameBaseEvent.GO_TO_MOCKUP_ARCADE";

    // Takes any text as type, not just the constants above; bubbling and cancelling are off unless
    // asked for.
    explicit GameBaseEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : ClonedEvent(std::move(type), bubbles, cancelable) {}
    std::string qualifiedClassName() const override { return "com.pomarly.gameBase.events::GameBaseEvent"; }
};

}  // namespace gameBase::events
