#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::sound {
class Sound;
class SoundChannel;
}  // namespace platform::sound

namespace gameBase::assets {

using SoundChannelPtr = std::shared_ptr<platform::sound::SoundChannel>;

// The game's effects player over the media store's sounds: one-shot sounds
// with end callbacks, endless loops by key and one music track with short
// fades that advance only in update(delta). Class-level state only.
class SoundScheduler {
public:
    SoundScheduler();  // throws: "it's static class"

    static constexpr double FADE_TIME_MUSIC = 0.35;
    static constexpr int32_t LOOP_FOREVER = 2147483647;

    // Plays the media store's sound under id once; with the switches off the
    // callback runs at once and nothing plays.
    static SoundChannelPtr playSound(const std::string& id, std::function<void()> endSoundCallback = nullptr);
    // Starts or stops an endless loop of the sound under id.
    static void toggleSound(const std::string& id, bool enable);
    static void playMusic(const std::string& musicId, bool fade = true);
    static void stopMusic(bool fade);
    // Advances a fade by delta seconds.
    static void update(double delta);

    static bool musicEnable();
    static void setMusicEnable(bool v);
    static bool musicPaused();
    static void setMusicPaused(bool v);
    static bool soundEnable();
    static void setSoundEnable(bool v);
    static bool voiceEnable();
    static void setVoiceEnable(bool v);
    static std::function<void()> endMusicCallback();
    static void setEndMusicCallback(std::function<void()> f);

    // Turns the master switch off.
    static void destroy();
    static void cleanup() {}

    // The music channel's volume setting (what the fades apply).
    static double musicVolume();
    static bool hasMusicChannel();
    // Every switch and table back to the start (tests).
    static void resetForTests();
};

}  // namespace gameBase::assets
