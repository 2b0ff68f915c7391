/*
 * Reports the end screen's signals through the type text alone, with no data attached.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/events/Event.hpp"

namespace gameBase::events {

// The end screen's buttons.
class GameEndScreenEvent : public platform::events::ClonedEvent<GameEndScreenEvent, platform::events::Event> {
public:
    // Worded differently from GameInfoBarEvent::READY, so a listener for one does not hear the
    // other on a shared dispatcher.
    static constexpr const char* READY = "GameEndScreenEvent_ready";
    static constexpr const char* REPLAY = "GameBaseEvent.REPLAY";
    static constexpr const char* ARCADE = "GameBaseEvent.ARCADE";
    static constexpr const char* LOGIN_AND_SEND_ZUZERODI = "GameBaseEvent.LOGIN_AND_SEND_ZUZERODI";
    static constexpr const char* SEND_ZUZERODI = "GameBaseEvent.SEND_ZUZERODI";

    // Passes on the type alone, which leaves bubbling and cancelling to the base's defaults.
    explicit GameEndScreenEvent(std::string type) : ClonedEvent(std::move(type)) {}
    std::string qualifiedClassName() const override { return "com.pomarly.gameBase.events::GameEndScreenEvent"; }
};

}  // namespace gameBase::events
