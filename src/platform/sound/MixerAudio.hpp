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

// Audio samples in the device's format, played by SDL2_mixer. A file read
// with decode() is decoded on its first play, not when it is read (a game
// holds many sounds and plays a few), on the sound worker, bounded
// (decodePcm): that play's channel starts once the samples are ready, and a
// file that then does not decode ends it with "soundComplete", says why in
// a trace and plays no channel again. Until then the length is the one the
// file's header tells.
class MixerSound : public Sound {
public:
    // A file still to decode.
    MixerSound(std::weak_ptr<MixerAudio> backend, std::vector<uint8_t> file, double lengthMs);
    // Samples already in the device's format.
    MixerSound(std::weak_ptr<MixerAudio> backend, std::vector<uint8_t> deviceSamples);
    ~MixerSound() override;
    std::string qualifiedClassName() const override { return "platform.sound::MixerSound"; }
    double length() const override { return length_; }
    SoundChannelPtr play(double startMs = 0, int loops = 0) override;
    // The samples; null until decoded, without a device, or for a file that
    // does not decode.
    Mix_Chunk* chunk() const { return chunk_; }
    bool decoded() const { return chunk_ != nullptr; }

private:
    friend class MixerAudio;
    void decodeLater();
    void decodedNow(std::vector<uint8_t> samples, const std::string& error);
    void adopt(std::vector<uint8_t> samples);

    std::weak_ptr<MixerAudio> backend_;
    std::vector<uint8_t> file_;     // until decoded
    std::vector<uint8_t> samples_;  // the device's format, behind chunk_
    Mix_Chunk* chunk_ = nullptr;    // owned (the samples are not its own)
    bool decoding_ = false;
    bool failed_ = false;
    std::vector<std::shared_ptr<class DeferredChannel>> waiting_;  // plays waiting for the samples
    double length_;
};

// The real audio backend on SDL2_mixer. It opens the device when made; a
// machine without one (or with a busy one, or without the library) leaves
// it unavailable, which one trace line explains, and every play gives no
// channel while sounds still decode their lengths. Channel ends arrive from
// the audio thread and are posted to the loop.
class MixerAudio : public IAudioBackend, public std::enable_shared_from_this<MixerAudio> {
public:
    static constexpr int DEFAULT_CHANNEL_LIMIT = 32;
    static constexpr int MAX_CHANNELS = 256;

    MixerAudio();
    ~MixerAudio() override;
    // Loads SDL2_mixer now (once; the program opens it at run time).
    // Without it every backend is unavailable, and its reason names the
    // library.
    static bool loadLibrary();

    SoundPtr decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr) override;
    SoundPtr decodeWhole(const std::vector<uint8_t>& bytes, std::string* error = nullptr) override;
    // Decodes a file (decodePcm) and converts it to the device's format; any
    // thread. Empty, with *error set, when it does not decode.
    std::vector<uint8_t> toDeviceSamples(const std::vector<uint8_t>& file, std::string* error) const;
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
    uint16_t format_ = 0;
    int bytesPerFrame_ = 0;
    int limit_ = 0;
    std::vector<std::shared_ptr<class MixerChannel>> active_;  // by mixer channel
    std::array<Meter, MAX_CHANNELS> meters_;
};

}  // namespace platform::sound
