#pragma once
#include <map>
#include <memory>
#include <string>

#include "services/soundService/ISoundGroup.hpp"
#include "services/soundService/ISystemSounds.hpp"

namespace services::soundService {

class ISoundService;

// The framework's two interface sounds, each a timeline clip of the
// application's asset libraries, played through a group of its own.
class SystemSounds : public ISystemSounds {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.soundService::SystemSounds";
    static constexpr const char* GENERAL_CLICK = "GENERAL_CLICK";
    static constexpr const char* SUCCESS_AUDIO = "SUCCESS_AUDIO";
    // The library symbols of the two sounds.
    static constexpr const char* GENERAL_CLICK_SYMBOL = "AudioGeneralClick";
    static constexpr const char* SUCCESS_AUDIO_SYMBOL = "AudioSuccess";

    explicit SystemSounds(ISoundService* service) : service_(service) {}

    void playGeneralClick() override { play(GENERAL_CLICK); }
    void playSuccessAudio() override { play(SUCCESS_AUDIO); }
    void stopAllSounds() override;
    void destroyAllSounds() override;

    // A new clip of the type's symbol; null for another type or a symbol
    // that no loaded library holds.
    static std::shared_ptr<platform::base::Object> createAudioClip(const std::string& type);
    const std::map<std::string, ISoundGroupPtr>& groups() const { return groups_; }

private:
    void play(const std::string& type);
    ISoundService* service_;  // never owns
    std::map<std::string, ISoundGroupPtr> groups_;
};

}  // namespace services::soundService
