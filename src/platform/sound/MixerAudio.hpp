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

// Audio data decoded by SDL2_mixer into the device's format. The file is
// decoded on the first play, not when it is read: a game holds many sounds
// and plays a few, and decoding them all up front costs start-up time and
// memory. Until then the length is the one the file's header tells; a file
// that then cannot be decoded plays no channel, and says why in a trace.
class MixerSound : public Sound {
public:
    MixerSound(std::weak_ptr<MixerAudio> backend, std::vector<uint8_t> file, double lengthMs);
    ~MixerSound() override;
    std::string qualifiedClassName() const override { return "platform.sound::MixerSound"; }
    double length() const override { return length_; }
    SoundChannelPtr play(double startMs = 0, int loops = 0) override;
    // The decoded samples (decoded now when they were not yet); null when
    // there is no device or the file could not be decoded.
    Mix_Chunk* chunk();
    bool decoded() const { return chunk_ != nullptr; }

private:
    std::weak_ptr<MixerAudio> backend_;
    std::vector<uint8_t> file_;  // until decoded
    Mix_Chunk* chunk_ = nullptr;  // owned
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
    double lengthOf(const Mix_Chunk& chunk) const;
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
