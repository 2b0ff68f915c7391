#pragma once
#include <memory>

#include "core/interfaces/IFrameworkObjectBase.hpp"

namespace services::soundService {

// Plays a list of sound assets one after the other, without end.
class ISoundSequencer : public virtual core::interfaces::IServiceObjectBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.soundService::ISoundSequencer";

    virtual void playSequence() = 0;
    virtual void stopSequence() = 0;
    virtual void pauseSequence() = 0;
    virtual bool isPlaying() const = 0;
    virtual double position() const = 0;
    // Applies from the second sound on.
    virtual void setVolume(double volume) = 0;
    // Destroys its assets and its whole group.
    virtual void destroy() = 0;
};

using ISoundSequencerPtr = std::shared_ptr<ISoundSequencer>;

}  // namespace services::soundService
