#pragma once
#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/Sound.hpp"

struct Mix_Chunk;

namespace platform::sound {

class MixerAudio;

// Audio data decoded by SDL2_mixer into the device's format.
class MixerSound : public Sound {
public:
    MixerSound(std::weak_ptr<MixerAudio> backend, Mix_Chunk* chunk, double lengthMs);
    ~MixerSound() override;
    std::string qualifiedClassName() const override { return "platform.sound::MixerSound"; }
    double length() const override { return length_; }
    SoundChannelPtr play(double startMs = 0, int loops = 0) override;
    Mix_Chunk* chunk() const { return chunk_; }

private:
    std::weak_ptr<MixerAudio> backend_;
    Mix_Chunk* chunk_;  // owned; null when there is no device
    double length_;
};

// The real audio backend on SDL2_mixer. It opens the device when made; a
// machine without one (or with a busy one) leaves it unavailable, which one
// trace line explains, and every play gives no channel while sounds still
// decode their lengths. Channel ends arrive from the audio thread and are
// posted to the loop.
class MixerAudio : public IAudioBackend, public std::enable_shared_from_this<MixerAudio> {
public:
    static constexpr int DEFAULT_CHANNEL_LIMIT = 32;
    static constexpr int MAX_CHANNELS = 256;

    MixerAudio();
    ~MixerAudio() override;

    SoundPtr decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr) override;
    void stopAll() override;
    int channelLimit() const override { return limit_; }
    void setChannelLimit(int limit) override;
    int activeChannels() const override;
    bool available() const override { return available_; }
    std::string unavailableReason() const override { return reason_; }

    // The device's format.
    int frequency() const { return frequency_; }
    int outputChannels() const { return outputChannels_; }

    // Per-channel meter, written on the audio thread.
    struct Meter {
        std::atomic<uint64_t> bytes{0};
        std::atomic<float> left{0}, right{0};
        std::atomic<uint64_t> generation{0};
    };

private:
    friend class MixerSound;
    friend class MixerChannel;
    SoundChannelPtr start(const std::shared_ptr<MixerSound>& sound, double startMs, int loops);
    void finished(int channel, uint64_t generation);
    void halt(int channel);
    static void onChannelFinished(int channel);
    static void onEffect(int channel, void* stream, int len, void* udata);

    bool available_ = false;
    bool ownsSubsystem_ = false;
    std::string reason_;
    int frequency_ = 0;
    int outputChannels_ = 0;
    int bytesPerFrame_ = 0;
    int limit_ = 0;
    std::vector<std::shared_ptr<class MixerChannel>> active_;  // by mixer channel
    std::array<Meter, MAX_CHANNELS> meters_;
};

}  // namespace platform::sound
