#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/Sound.hpp"

namespace platform::sound {

class RecordingAudio;

// A sound of the recording backend: a name, a length and the peak levels
// its channels report at full volume.
class RecordedSound : public Sound {
public:
    RecordedSound(std::weak_ptr<RecordingAudio> backend, std::string name, double lengthMs)
        : backend_(std::move(backend)), name_(std::move(name)), length_(lengthMs) {}
    std::string qualifiedClassName() const override { return "platform.sound::RecordedSound"; }

    double length() const override { return length_; }
    SoundChannelPtr play(double startMs = 0, int loops = 0) override;

    const std::string& name() const { return name_; }
    void setPeaks(double left, double right) {
        leftPeak_ = left;
        rightPeak_ = right;
    }
    double leftPeakAtFullVolume() const { return leftPeak_; }
    double rightPeakAtFullVolume() const { return rightPeak_; }

private:
    std::weak_ptr<RecordingAudio> backend_;
    std::string name_;
    double length_;
    double leftPeak_ = 0.5, rightPeak_ = 0.5;
};

// A channel of the recording backend, timed by the loop's clock: it ends
// through a loop timer after (length - start) × plays milliseconds, so the
// manual clock decides when every completion comes.
class RecordedChannel : public SoundChannel {
public:
    RecordedChannel(std::shared_ptr<RecordedSound> sound, double startMs, int plays, double startedAt)
        : sound_(std::move(sound)), start_(startMs), plays_(plays), startedAt_(startedAt) {}
    ~RecordedChannel() override;
    std::string qualifiedClassName() const override { return "platform.sound::RecordedChannel"; }

    double position() const override;
    double leftPeak() const override;
    double rightPeak() const override;
    double volume() const override { return volume_; }
    void setVolume(double v) override;
    void stop() override;
    bool isActive() const override { return state_ == State::Playing; }

    enum class State { Playing, Completed, Stopped };
    State state() const { return state_; }
    const std::shared_ptr<RecordedSound>& sound() const { return sound_; }
    double startPosition() const { return start_; }
    int plays() const { return plays_; }
    double startedAt() const { return startedAt_; }
    // When it ended (loop time), or -1 while it plays.
    double endedAt() const { return endedAt_; }
    // Every volume it was given after the start, in order.
    const std::vector<double>& volumeHistory() const { return volumes_; }

private:
    friend class RecordingAudio;
    void complete();
    std::shared_ptr<RecordedSound> sound_;
    double start_;
    int plays_;
    double startedAt_;
    double endedAt_ = -1;
    double volume_ = 1;
    std::vector<double> volumes_;
    State state_ = State::Playing;
    uint64_t timer_ = 0;
    std::weak_ptr<RecordingAudio> backend_;
};

// The audio backend of tests: no device; every channel it starts and every
// play it refuses is recorded, and time is the loop's (manual) clock.
// Decoding reads the file's header for its length (WAV, Ogg Vorbis).
class RecordingAudio : public IAudioBackend, public std::enable_shared_from_this<RecordingAudio> {
public:
    static constexpr int DEFAULT_CHANNEL_LIMIT = 32;

    // Makes a backend and installs it as the process's.
    static std::shared_ptr<RecordingAudio> install();

    ~RecordingAudio() override;

    // A sound of the given length.
    std::shared_ptr<RecordedSound> createSound(double lengthMs, std::string name = "");

    SoundPtr decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr) override;
    // Decodes the whole file (decodePcm) and gives a sound of its length.
    SoundPtr decodeWhole(const std::vector<uint8_t>& bytes, std::string* error = nullptr) override;
    void stopAll() override;
    int channelLimit() const override { return limit_; }
    void setChannelLimit(int limit) override { limit_ = limit < 0 ? 0 : limit; }
    int activeChannels() const override;
    bool available() const override { return available_; }
    std::string unavailableReason() const override { return available_ ? "" : "no audio device (recording)"; }
    // Plays as a machine without a device would: no channel, ever.
    void setAvailable(bool available) { available_ = available; }

    // Every channel started, in order (kept for inspection).
    const std::vector<std::shared_ptr<RecordedChannel>>& channels() const { return channels_; }
    // Plays that got no channel.
    int refusedPlays() const { return refused_; }
    int stopAllCount() const { return stopAlls_; }

private:
    friend class RecordedSound;
    SoundChannelPtr start(const std::shared_ptr<RecordedSound>& sound, double startMs, int loops);

    int limit_ = DEFAULT_CHANNEL_LIMIT;
    bool available_ = true;
    int refused_ = 0;
    int stopAlls_ = 0;
    std::vector<std::shared_ptr<RecordedChannel>> channels_;
};

}  // namespace platform::sound
