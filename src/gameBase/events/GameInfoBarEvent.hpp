/*
 * Carries the bar's close, sound and ready signals by type text, with no data attached.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/events/Event.hpp"

namespace gameBase::events {

// The top bars' event; it bubbles up the display tree.
class GameInfoBarEvent : public platform::events::ClonedEvent<GameInfoBarEvent, platform::events::Event> {
public:
    // The class name inside the text keeps it apart from StartMenuEvent::CLOSE_BUTTON_CLICKED.
    static constexpr const char* CLOSE_BUTTON_CLICKED = "GameBaseEvent.GameInfoBarEvent.CLOSE_BUTTON_CLICKED";
    static constexpr const char* TOGGLE_SOUND = "GameBaseEvent.TOGGLE_SOUND";
    static constexpr const char* MUTE_SOUND = "GameBaseEvent.MUTE_SOUND";
    static constexpr const char* UNMUTE_SOUND = "GameBaseEvent.UNMUTE_SOUND";
    static constexpr const char* READY = "GameBaseEvent.READY";

    // Bubbles and cannot be cancelled; both are fixed here, so callers cannot choose otherwise.
    explicit GameInfoBarEvent(std::string type) : ClonedEvent(std::move(type), true, false) {}
    std::string qualifiedClassName() const override { return "com.pomarly.gameBase.events::GameInfoBarEvent"; }
};

}  // namespace gameBase::events
