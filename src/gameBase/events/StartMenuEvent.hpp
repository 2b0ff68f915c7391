/*
 * Reports which start menu button was pressed by type text, and for a play choice also which
 * option it was.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/events/Event.hpp"

namespace gameBase::events {

// The start menu's buttons; playOptionId is -1 for the plain Play button.
class StartMenuEvent : public platform::events::ClonedEvent<StartMenuEvent, platform::events::Event> {
public:
    // All play options share this type; playOptionId() tells them apart.
    static constexpr const char* PLAY_BUTTON_CLICKED = "GameBaseEvent.PLAY_BUTTON_CLICKED";
    static constexpr const char* INSTRUCTIONS_BUTTON_CLICKED = "GameBaseEvent.INSTRUCTIONS_BUTTON_CLICKED";
    static constexpr const char* CLOSE_BUTTON_CLICKED = "GameBaseEvent.CLOSE_BUTTON_CLICKED";
    static constexpr const char* BACK_TO_ARCADE_BUTTON_CLICKED = "GameBaseEvent.BACK_TO_ARCADE_BUTTON_CLICKED";

    // The default -1 also goes with the types that have no option, and leaves 0 free as a real id.
    explicit StartMenuEvent(std::string type, int playOptionId = -1)
        : ClonedEvent(std::move(type)), playOptionId_(playOptionId) {}
    int playOptionId() const { return playOptionId_; }
    std::string qualifiedClassName() const override { return "com.pomarly.gameBase.events::StartMenuEvent"; }

private:
    int playOptionId_;
};

}  // namespace gameBase::events
