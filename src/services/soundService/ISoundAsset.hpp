#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/interfaces/IFrameworkObjectBase.hpp"

namespace services::soundService {

// One sound to play: audio data (a platform::sound::Sound) on up to five
// channels in turn, or a timeline clip (a platform::display::MovieClip)
// whose frames carry the sound from frame 2 on.
class ISoundAsset : public virtual core::interfaces::IServiceObjectBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.soundService::ISoundAsset";

    // `start` in milliseconds (none: 0); `loops` counts only when both are
    // given. A new channel always starts at full volume.
    virtual void playSound(std::optional<double> start = std::nullopt, std::optional<int> loops = std::nullopt) = 0;
    virtual void stopSound() = 0;
    virtual void pauseSound() = 0;
    // A toggle.
    virtual void muteSound() = 0;
    virtual void setVolume(double volume) = 0;
    virtual bool isLoaded() const = 0;
    virtual void setIsLoaded(bool loaded) = 0;
    virtual bool isPlaying() const = 0;
    virtual double volume() const = 0;
    virtual bool muted() const = 0;
    // Of the first playing slot, in whole milliseconds; 0 when none plays.
    virtual double position() const = 0;
    // The sound's length in milliseconds; 0 for a clip or before loading.
    virtual uint32_t duration() const = 0;
    // The sound or the clip (null until loaded).
    virtual std::shared_ptr<platform::base::Object> sound() const = 0;
    virtual double leftPeak() const = 0;
    virtual double rightPeak() const = 0;
    virtual std::string assetId() const = 0;
    virtual void destroy() = 0;
};

using ISoundAssetPtr = std::shared_ptr<ISoundAsset>;

}  // namespace services::soundService
