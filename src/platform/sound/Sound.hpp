#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.hpp"
#include "platform/sound/SoundDecoder.hpp"

namespace platform::thread {
class WorkQueue;
}

namespace platform::sound {

class IAudioBackend;

// The event types of sounds and channels.
struct SoundEvents {
    // A channel played its last repetition to the end (never after stop()).
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
};

// One playback of a sound. A channel plays on by itself: the backend keeps
// it alive until it ends or is stopped, so a caller may drop it. Its
// "soundComplete" comes on the loop exactly once, after the last
// repetition; stop() ends it without one.
class SoundChannel : public events::EventDispatcher {
public:
    ~SoundChannel() override = default;
    std::string qualifiedClassName() const override { return "platform.sound::SoundChannel"; }

    // Milliseconds into the sound (from the start of the sound, not of the
    // play), within the current repetition.
    virtual double position() const = 0;
    // Peak level of the left and right output, 0 to 1, at this volume.
    virtual double leftPeak() const = 0;
    virtual double rightPeak() const = 0;
    // 0 (silent) to 1 (full); new channels start at 1.
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    // Ends the channel now; no "soundComplete" follows. Idempotent.
    virtual void stop() = 0;
    // Still sounding: neither completed nor stopped.
    virtual bool isActive() const = 0;
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

// Audio data, decoded once, that can be played any number of times at once.
class Sound : public virtual base::Object {
public:
    ~Sound() override = default;
    std::string qualifiedClassName() const override { return "platform.sound::Sound"; }

    // The length in milliseconds.
    virtual double length() const = 0;
    // Starts a channel at startMs into the sound. `loops` is the number of
    // plays in all (0 and 1 both play once); every repetition starts again
    // at startMs. Null when no channel is free or there is no audio device.
    virtual SoundChannelPtr play(double startMs = 0, int loops = 0) = 0;

    // A sound of length 0 whose plays end at once (on the next turn of the
    // loop): what a sound file that could not be read becomes.
    static std::shared_ptr<Sound> empty();
};

using SoundPtr = std::shared_ptr<Sound>;

// The audio device behind every sound: decodes files and runs channels.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // Reads a WAV or Ogg Vorbis file's header: the sound's samples are
    // decoded later, off the loop, on its first play. Null, with *error set,
    // when the bytes are no sound this backend reads or the header claims
    // more than a sound may decode to (kMaxSoundMs).
    virtual SoundPtr decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr) = 0;
    // Decodes a whole file now, bounded (decodePcm), into a sound ready to
    // play. Runs on a worker thread (decodeSoundAsync), so it touches no
    // state of the loop. Null, with *error set, when the file does not
    // decode whole.
    virtual SoundPtr decodeWhole(const std::vector<uint8_t>& bytes, std::string* error = nullptr) = 0;
    // Ends every channel of every sound without completions.
    virtual void stopAll() = 0;
    // How many channels may sound at once.
    virtual int channelLimit() const = 0;
    virtual void setChannelLimit(int limit) = 0;
    // How many channels sound now.
    virtual int activeChannels() const = 0;
    // False without an audio device: sounds still decode and report their
    // lengths, but every play gives no channel. unavailableReason() says why.
    virtual bool available() const = 0;
    virtual std::string unavailableReason() const { return ""; }
};

// The process's audio backend: the SDL2_mixer one, made on first use,
// unless another was installed.
IAudioBackend& audio();
std::shared_ptr<IAudioBackend> audioBackend();
// Replaces the process's backend (tests install a RecordingAudio); null
// goes back to the default on next use.
void setAudio(std::shared_ptr<IAudioBackend> backend);

// Shorthands over the process's backend.
inline SoundPtr decodeSound(const std::vector<uint8_t>& bytes, std::string* error = nullptr) {
    return audio().decode(bytes, error);
}
inline void stopAllSounds() { audio().stopAll(); }
// Decodes a whole file on the sound worker (decodeWhole of the process's
// backend) and calls `done` on the loop, once: the sound, or null and why.
void decodeSoundAsync(std::vector<uint8_t> bytes, std::function<void(SoundPtr, std::string)> done);
// The workers that sound files decode on: a few threads taking jobs from
// one queue, so two jobs may run side by side and end in either order.
thread::WorkQueue& soundDecoder();

// What the header of a WAV or Ogg Vorbis file tells without decoding it
// (a WAV's encoding and chunk sizes are checked as decodePcm does).
struct SoundFileInfo {
    enum class Kind { Wav, OggVorbis } kind = Kind::Wav;
    double lengthMs = 0;
    int sampleRate = 0;
    int channels = 0;
};
// Reads the header (WAV: format and data chunks; Ogg Vorbis: the
// identification header and the last page's granule position). False, with
// *error set, for anything else or a broken header.
bool probeSoundFile(const std::vector<uint8_t>& bytes, SoundFileInfo& info, std::string* error = nullptr);

}  // namespace platform::sound
