/*
 * Defines the event type that carries sound state changes, with the names used to subscribe to
 * them. SoundService, for example, listens for the destroyed name on each group it makes and uses
 * the event's target to find which group to drop.
 */
#pragma once
#include <string>

#include "serviceBase/ServiceBase.hpp"

namespace services::soundService {

// The events of sound assets and groups; vornTarget is the sender.
class SoundServiceEvent : public platform::events::ClonedEvent<SoundServiceEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.soundService::SoundServiceEvent";
    static constexpr const char* SOUND_PLAYING = "soundPlaying";
    static constexpr const char* SOUND_UNAVAILABLE = "soundUnavailable";
    static constexpr const char* SOUND_STOPPED = "soundStopped";
    static constexpr const char* SOUND_PAUSED = "soundPaused";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    static constexpr const char* SOUND_LOADED = "soundLoaded";
    static constexpr const char* SOUND_LOAD_ERROR = "soundLoadError";
    static constexpr const char* SOUND_DESTROYED = "soundDestroyed";

    // An empty uniqueIdentifier is handed to the base as no identifier at all, so passing "" and
    // leaving it out mean the same; "a1" is passed on as it is.
    SoundServiceEvent(core::interfaces::ICore* core, std::string serviceName, std::string type,
                      platform::base::Value vornTarget, std::string uniqueIdentifier = "", int viewID = -1,
                      bool bubbles = false, bool cancelable = false)
        : ClonedEvent(core, std::move(serviceName), std::move(type), std::move(vornTarget),
                           uniqueIdentifier.empty() ? std::nullopt : std::optional<std::string>(uniqueIdentifier),
                           viewID, bubbles, cancelable) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
};

}  // namespace services::soundService
