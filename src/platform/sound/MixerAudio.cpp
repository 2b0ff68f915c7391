/*
 * Plays sounds through SDL_mixer, one channel for each playback. A sound is either converted to
 * the device's format up front or kept as file bytes that the first play sends to a worker; plays
 * asked for meanwhile wait in deferred channels until the loop hands them a real one. The
 * backend's table of active channels owns what is playing, while the channels point back at it
 * weakly. The audio thread touches only per-channel atomic meters and posts channel ends to the
 * event loop, where a generation number tells a current end from a stale one.
 */
#include "platform/sound/MixerAudio.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/base/Trace.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/sound/MixerLibrary.hpp"
#include "platform/thread/WorkQueue.hpp"

namespace platform::sound {

namespace {
// The mixer's callbacks are plain functions, so they find the backend through this pointer. It is
// atomic because the audio thread reads it while the loop sets or clears it.
std::atomic<MixerAudio*> gCurrent{nullptr};

// The library's functions; only called where it is loaded (the backend is
// available, or a chunk or channel of it exists).
const MixerFunctions& mixer() { return *mixerFunctions(); }
}  // namespace

// One playback on one mixer channel.
class MixerChannel : public SoundChannel {
public:
    MixerChannel(std::weak_ptr<MixerAudio> backend, std::shared_ptr<MixerSound> sound, Mix_Chunk* slice, int channel,
                 uint64_t generation, double startMs, double bytesPerMs)
        : backend_(std::move(backend)), sound_(std::move(sound)), slice_(slice), channel_(channel),
          generation_(generation), start_(startMs), bytesPerMs_(bytesPerMs) {}
    // The slice borrows its bytes from the sound's chunk. It is freed here in the body, before the
    // sound_ member is released.
    ~MixerChannel() override {
        if (slice_) mixer().FreeChunk(slice_);
    }
    std::string qualifiedClassName() const override { return "platform.sound::MixerChannel"; }

    // Playing time is derived from the bytes the audio thread has counted, wrapped at the part
    // that repeats. Repeats go back to the start position, not to zero: with start 500 ms and
    // length 2000 ms the span is 1500 ms, so after 2000 ms of playing the position is 500 + 500 =
    // 1000 ms. Once the channel is inactive the remembered position is returned, since the meter
    // may by then count for another playback.
    double position() const override {
        double length = sound_->length();
        double span = length - start_;
        if (!active_ || span <= 0) return active_ ? start_ : lastPosition_;
        auto b = backend_.lock();
        if (!b) return start_;
        double elapsed = static_cast<double>(b->meters_[channel_].bytes.load()) / bytesPerMs_;
        return start_ + std::fmod(elapsed, span);
    }
    double leftPeak() const override { return peak(true); }
    double rightPeak() const override { return peak(false); }
    double volume() const override { return volume_; }
    void setVolume(double v) override {
        // NaN would pass through clamp unchanged, so any non-finite value becomes 0, infinity
        // included. The mixer takes whole steps up to MIX_MAX_VOLUME (128), so 0.5 is sent as 64.
        volume_ = std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0);
        if (active_) mixer().Volume(channel_, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
    }
    void stop() override {
        if (!active_) return;
        // Must be read before active_ is cleared, because position() answers from lastPosition_
        // afterwards.
        lastPosition_ = position();
        active_ = false;
        // halt() gives up the table's reference, which may be the last one to this channel, so no
        // member may be touched after it.
        if (auto b = backend_.lock()) b->halt(channel_);
    }
    bool isActive() const override { return active_; }

    int channel() const { return channel_; }
    uint64_t generation() const { return generation_; }
    // Something that lives as long as this channel (the play that waited for it).
    void keep(std::shared_ptr<void> owner) { owner_ = std::move(owner); }
    // The channel played out (called on the loop).
    void complete() {
        // A channel that was stopped or dropped before its end was handled sends no event.
        if (!active_) return;
        lastPosition_ = sound_->length();
        active_ = false;
        dispatchEvent(std::make_shared<events::Event>(SoundEvents::SOUND_COMPLETE));
    }
    // Forgotten without an event (the device went away).
    void drop() {
        if (active_) lastPosition_ = position();
        active_ = false;
    }

private:
    // The meters hold levels measured before the channel's volume is applied, so it is multiplied
    // in here: a measured 0.5 at volume 0.5 reads 0.25.
    double peak(bool left) const {
        if (!active_) return 0;
        auto b = backend_.lock();
        if (!b) return 0;
        auto& m = b->meters_[channel_];
        return std::clamp(static_cast<double>(left ? m.left.load() : m.right.load()) * volume_, 0.0, 1.0);
    }
    // Weak, because the backend's table owns the channel; a strong pointer would keep both alive
    // in a cycle.
    std::weak_ptr<MixerAudio> backend_;
    std::shared_ptr<MixerSound> sound_;  // keeps the samples alive while they play
    std::shared_ptr<void> owner_;
    Mix_Chunk* slice_;                   // the part from the start position on, or null
    int channel_;
    // The number start() gave this playback. The same mixer channel gets a higher one at its next
    // start, which lets finished() ignore a late end.
    uint64_t generation_;
    double start_;
    // Device bytes for each millisecond, for example 44100 frames * 4 bytes / 1000 = 176.4.
    double bytesPerMs_;
    double volume_ = 1;
    // What position() reports once the channel is inactive: the place it was stopped at, or the
    // full length after it played out.
    double lastPosition_ = 0;
    bool active_ = true;
};

// A play asked for before its sound's samples were ready: it starts a real
// channel once they are, and ends with "soundComplete" when they never are.
// Until it starts it is at its start position, silent; volume and stop()
// carry over.
class DeferredChannel : public SoundChannel {
public:
    DeferredChannel(double startMs, int loops) : start_(startMs), loops_(loops) {}
    std::string qualifiedClassName() const override { return "platform.sound::DeferredChannel"; }
    double position() const override {
        auto real = real_.lock();
        return real ? real->position() : start_;
    }
    double leftPeak() const override {
        auto real = real_.lock();
        return real ? real->leftPeak() : 0;
    }
    double rightPeak() const override {
        auto real = real_.lock();
        return real ? real->rightPeak() : 0;
    }
    double volume() const override { return volume_; }
    void setVolume(double v) override {
        volume_ = std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0);
        // Before the real channel exists the value is only remembered; attach() passes it on.
        if (auto real = real_.lock()) real->setVolume(volume_);
    }
    void stop() override {
        if (!active_) return;
        active_ = false;
        if (auto real = real_.lock()) real->stop();
    }
    bool isActive() const override { return active_; }

    double startMs() const { return start_; }
    int loops() const { return loops_; }
    // The samples are ready and `real` plays them (null: no channel free).
    void attach(const SoundChannelPtr& real) {
        // stop() came while the samples were being decoded, so a channel started for this play is
        // silenced at once and no event is sent.
        if (!active_) {
            if (real) real->stop();
            return;
        }
        if (!real) return end();
        real_ = real;
        // Applies a volume set during the wait, as the real channel starts at full volume.
        real->setVolume(volume_);
        // The real channel keeps this one as long as the backend keeps it,
        // so a caller may drop it as it may drop any channel.
        std::weak_ptr<DeferredChannel> weak = sharedAs<DeferredChannel>();
        real->addEventListener(SoundEvents::SOUND_COMPLETE, [weak](events::Event&) {
            if (auto self = weak.lock()) self->end();
        });
        if (auto mixer = std::dynamic_pointer_cast<MixerChannel>(real)) mixer->keep(sharedAs<DeferredChannel>());
    }
    // Reached when the real channel completes, when no channel was free, or when decoding failed.
    // The guard lets "soundComplete" out at most once and never after stop(), and active_ is
    // cleared first so that listeners see an ended channel.
    void end() {
        if (!active_) return;
        active_ = false;
        dispatchEvent(std::make_shared<events::Event>(SoundEvents::SOUND_COMPLETE));
    }

private:
    // Weak, because the real channel holds this one through keep(); a strong pointer here would
    // make a cycle.
    std::weak_ptr<SoundChannel> real_;
    double start_;
    int loops_;
    double volume_ = 1;
    bool active_ = true;
};

MixerSound::MixerSound(std::weak_ptr<MixerAudio> backend, std::vector<uint8_t> file, double lengthMs)
    : backend_(std::move(backend)), file_(std::move(file)), length_(lengthMs) {}

MixerSound::MixerSound(std::weak_ptr<MixerAudio> backend, std::vector<uint8_t> deviceSamples)
    : backend_(std::move(backend)), length_(0) {
    adopt(std::move(deviceSamples));
}

MixerSound::~MixerSound() {
    if (chunk_) mixer().FreeChunk(chunk_);
}

// QuickLoad_RAW does not copy: the chunk points into samples_, so that vector must not be changed
// or freed while chunk_ exists. The length given at construction is replaced by the exact one of
// the converted samples. With empty samples chunk_ stays null, which decodedNow() treats as
// failure.
void MixerSound::adopt(std::vector<uint8_t> samples) {
    auto backend = backend_.lock();
    if (!backend || samples.empty()) return;
    samples_ = std::move(samples);
    chunk_ = mixer().QuickLoad_RAW(samples_.data(), static_cast<Uint32>(samples_.size()));
    if (chunk_) length_ = backend->lengthOf(*chunk_);
}

// Moves the file bytes to a worker, converts them there and posts the result back, so that the
// sound's own fields change only on the loop. The worker holds the backend strongly because the
// conversion reads its device format, but the sound weakly, so a result for a sound already
// released is dropped.
void MixerSound::decodeLater() {
    if (decoding_) return;
    decoding_ = true;
    auto backend = backend_.lock();
    std::weak_ptr<MixerSound> weak = sharedAs<MixerSound>();
    soundDecoder().push([backend, weak, file = std::move(file_)] {
        std::string error;
        auto samples = backend->toDeviceSamples(file, &error);
        loop::EventLoop::instance().post([weak, samples = std::move(samples), error]() mutable {
            if (auto self = weak.lock()) self->decodedNow(std::move(samples), error);
        });
    });
    // From here an empty file_ together with decoding_ means the samples are on their way; play()
    // relies on that pair.
    file_.clear();
}

void MixerSound::decodedNow(std::vector<uint8_t> samples, const std::string& error) {
    decoding_ = false;
    auto self = sharedAs<MixerSound>();  // the waiting plays may hold the last reference
    if (!samples.empty()) adopt(std::move(samples));
    if (!chunk_) {
        // Set before the waiting plays are ended, so a listener that plays the sound again gets
        // null instead of queueing another decode.
        failed_ = true;
        base::trace("[MixerAudio] the sound could not be decoded: " + (error.empty() ? std::string(Mix_GetError()) : error));
    }
    // The list is taken out first, because attach() and end() can run listeners that call back
    // into this sound.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    auto backend = backend_.lock();
    for (auto& play : waiting) {
        // Plays stopped during the wait need neither a channel nor an event.
        if (!play->isActive()) continue;
        if (chunk_ && backend) play->attach(backend->start(self, play->startMs(), play->loops()));
        else play->end();
    }
}

// Returns a real channel when the samples are ready, and otherwise a deferred one that joins the
// waiting list. Null means no usable backend, an earlier failed decode, no free channel, or no
// data to decode.
SoundChannelPtr MixerSound::play(double startMs, int loops) {
    auto backend = backend_.lock();
    if (!backend || !backend->available() || failed_) return nullptr;
    if (chunk_) return backend->start(sharedAs<MixerSound>(), startMs, loops);
    // Neither bytes nor a decode under way: this is the case for sounds made without a device,
    // which carry only their length.
    if (file_.empty() && !decoding_) return nullptr;
    auto play = std::make_shared<DeferredChannel>(startMs, loops);
    waiting_.push_back(play);
    decodeLater();
    return play;
}

bool MixerAudio::loadLibrary() { return mixerFunctions() != nullptr; }

// Each step runs only if the ones before it left no reason_, so that text names the first failure.
// On failure the object stays usable but unavailable, and whatever was opened here is closed
// again.
MixerAudio::MixerAudio() {
    if (!mixerFunctions()) {
        reason_ = "the mixer is missing: " + mixerLoadError();
    } else if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            reason_ = std::string("audio could not start: ") + SDL_GetError();
        } else {
            // Only a subsystem started here is shut down here; one that was already running is
            // left to its owner.
            ownsSubsystem_ = true;
        }
    }
    if (reason_.empty()) {
        mixer().Init(MIX_INIT_OGG);
        if (mixer().OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
            reason_ = std::string("no audio device: ") + Mix_GetError();
        } else {
            Uint16 format = 0;
            // The device may not have opened exactly as asked, so all later arithmetic uses the
            // reported format. 16-bit stereo gives 16 / 8 * 2 = 4 bytes for each frame.
            mixer().QuerySpec(&frequency_, &format, &outputChannels_);
            bytesPerFrame_ = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * outputChannels_;
            format_ = format;
            available_ = frequency_ > 0 && bytesPerFrame_ > 0;
            if (!available_) {
                reason_ = "the audio device reports no format";
                mixer().CloseAudio();
            }
        }
    }
    if (!available_) {
        base::trace("[MixerAudio] sound is off, " + reason_);
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        return;
    }
    // Set before the callback is registered, because the callback does nothing without it.
    gCurrent = this;
    mixer().ChannelFinished(&MixerAudio::onChannelFinished);
    setChannelLimit(DEFAULT_CHANNEL_LIMIT);
}

MixerAudio::~MixerAudio() {
    if (!available_) return;
    for (auto& c : active_)
        if (c) c->drop();
    // No channel end is posted any more: the loop may already be gone at exit.
    mixer().ChannelFinished(nullptr);
    gCurrent = nullptr;
    // Playback is halted before the table is cleared, since the handles in it keep the playing
    // samples alive.
    mixer().HaltChannel(-1);
    active_.clear();
    mixer().CloseAudio();
    mixer().Quit();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Without a device only the number is kept. Otherwise the table is resized to what the mixer
// really allocated, so its indexes always match mixer channels. The upper clamp also keeps them
// within the range onChannelFinished() accepts for meters_.
void MixerAudio::setChannelLimit(int limit) {
    limit = std::clamp(limit, 0, MAX_CHANNELS);
    if (!available_) {
        limit_ = limit;
        return;
    }
    // Channels above the new limit are ended first.
    for (int i = limit; i < static_cast<int>(active_.size()); ++i)
        if (active_[i]) active_[i]->stop();
    limit_ = mixer().AllocateChannels(limit);
    active_.resize(limit_);
}

int MixerAudio::activeChannels() const {
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), [](auto& c) { return c != nullptr; }));
}

// Decodes a sound file and converts it to the device's rate, format and channel count. An empty
// result means failure, with the cause in error when one is given. It runs on decoder threads as
// well as for direct calls, so it works on local buffers and only reads the backend's format.
std::vector<uint8_t> MixerAudio::toDeviceSamples(const std::vector<uint8_t>& file, std::string* error) const {
    if (!available_) {
        if (error) *error = "no audio device";
        return {};
    }
    auto pcm = decodePcm(file, error);
    if (!pcm) return {};
    // SDL picks its converters on the first conversion it builds, with no
    // lock: sounds decode side by side, so the first build is made once,
    // under a once-flag, before any other (else a decoder racing it may find
    // no converter and the sound is lost).
    static std::once_flag convertersChosen;
    std::call_once(convertersChosen, [] {
        SDL_AudioCVT first;
        SDL_BuildAudioCVT(&first, AUDIO_S16SYS, 1, 22050, AUDIO_F32SYS, 2, 48000);
    });
    // One conversion of the whole buffer (what SDL_mixer's own loader does):
    // nothing is held back at the end, as a stream's resampler would.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(pcm->channels), pcm->sampleRate, format_, Uint8(outputChannels_),
                          frequency_) < 0) {
        if (error) *error = std::string("the sound's format cannot be converted: ") + SDL_GetError();
        return {};
    }
    const size_t inBytes = pcm->samples.size() * sizeof(int16_t);
    // SDL converts in place, so the buffer needs room for the largest intermediate size. Mono at
    // 22050 Hz going to stereo at 44100 Hz, for example, ends four times as large.
    const size_t room = inBytes * size_t(std::max(1, cvt.len_mult));
    // SDL takes the input length as an int, hence the first bound; the second keeps a small input
    // from growing into a huge allocation.
    if (inBytes > size_t(INT32_MAX) || room > 4 * kMaxDecodedBytes) {
        if (error) *error = "the sound converts to more than the limit";
        return {};
    }
    std::vector<uint8_t> out(room);
    std::memcpy(out.data(), pcm->samples.data(), inBytes);
    // Frees the decoded samples now, so they do not take up memory beside the larger buffer during
    // conversion.
    std::vector<int16_t>().swap(pcm->samples);
    cvt.buf = out.data();
    cvt.len = int(inBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        if (error) *error = std::string("the sound could not be converted: ") + SDL_GetError();
        return {};
    }
    // When the formats already match nothing is converted and len_cvt does not apply; the copied
    // bytes are the result.
    out.resize(cvt.needed ? size_t(cvt.len_cvt) : inBytes);
    out.shrink_to_fit();
    // Cuts off a partial last frame: with 4-byte frames, 1002 bytes become 1000.
    out.resize(out.size() - out.size() % size_t(std::max(1, bytesPerFrame_)));
    if (out.empty() && error) *error = "the sound converts to no samples";
    return out;
}

// Converts at once on the calling thread, so bad data is reported here and the first play needs no
// wait. decode() is the lazy counterpart.
SoundPtr MixerAudio::decodeWhole(const std::vector<uint8_t>& bytes, std::string* error) {
    SoundFileInfo info;
    if (!probeSoundFile(bytes, info, error)) return nullptr;
    if (!available_) {
        // Without a device the samples are checked and dropped: the sound
        // keeps its length and plays no channel.
        auto pcm = decodePcm(bytes, error);
        return pcm ? std::make_shared<MixerSound>(weak_from_this(), std::vector<uint8_t>{}, pcm->lengthMs()) : nullptr;
    }
    auto samples = toDeviceSamples(bytes, error);
    if (samples.empty()) return nullptr;
    return std::make_shared<MixerSound>(weak_from_this(), std::move(samples));
}

// Only probes the file and keeps a copy of its bytes, so data that fails later shows up as a
// failed decode after the first play. Without a device the bytes are not kept, and the sound has
// just its length.
SoundPtr MixerAudio::decode(const std::vector<uint8_t>& bytes, std::string* error) {
    SoundFileInfo info;
    if (!probeSoundFile(bytes, info, error)) return nullptr;
    if (!available_) return std::make_shared<MixerSound>(weak_from_this(), std::vector<uint8_t>{}, info.lengthMs);
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        if (error) *error = "the sound file is too large";
        return nullptr;
    }
    return std::make_shared<MixerSound>(weak_from_this(), bytes, info.lengthMs);
}

double MixerAudio::lengthOf(const Mix_Chunk& chunk) const {
    // The integer division counts whole frames: 176400 bytes / 4 = 44100 frames, which at 44100 Hz
    // is 1000 ms.
    return static_cast<double>(chunk.alen / bytesPerFrame_) * 1000.0 / frequency_;
}

// Claims a free channel, cuts a slice if the play starts late, resets the channel's meter and
// starts the mixer. Null means no device, no free channel, no samples, or a refusal by the mixer.
SoundChannelPtr MixerAudio::start(const std::shared_ptr<MixerSound>& sound, double startMs, int loops) {
    if (!available_) return nullptr;
    // A channel is ours until its end has been handled on the loop.
    int channel = -1;
    for (int i = 0; i < static_cast<int>(active_.size()); ++i)
        if (!active_[i] && !mixer().Playing(i)) {
            channel = i;
            break;
        }
    if (channel < 0) return nullptr;

    Mix_Chunk* whole = sound->chunk();
    if (!whole) return nullptr;
    double bytesPerMs = static_cast<double>(frequency_) * bytesPerFrame_ / 1000.0;
    startMs = std::isfinite(startMs) ? std::clamp(startMs, 0.0, sound->length()) : 0.0;
    Uint32 offset = static_cast<Uint32>(startMs * bytesPerMs);
    // Rounds down to a frame boundary, or the left and right samples would be misread. At 176.4
    // bytes for each ms, 5.5 ms gives byte 970, which becomes 968.
    offset -= offset % bytesPerFrame_;
    Mix_Chunk* slice = nullptr;
    Mix_Chunk* toPlay = whole;
    if (offset > 0) {
        // A start at the very end would leave an empty slice, so the last frame is played instead.
        if (offset >= whole->alen) offset = whole->alen > static_cast<Uint32>(bytesPerFrame_)
                                                ? whole->alen - bytesPerFrame_
                                                : 0;
        slice = mixer().QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
        if (!slice) return nullptr;
        toPlay = slice;
    }
    auto& meter = meters_[channel];
    // The new number and the zeroed counters must be in place before PlayChannel, since the audio
    // thread may use the meter as soon as the channel plays.
    uint64_t generation = meter.generation.load() + 1;
    meter.generation = generation;
    meter.bytes = 0;
    meter.left = 0;
    meter.right = 0;
    // A mixer channel keeps the volume of its previous playback, while a new handle assumes full
    // volume.
    mixer().Volume(channel, MIX_MAX_VOLUME);
    mixer().UnregisterAllEffects(channel);
    mixer().RegisterEffect(channel, &MixerAudio::onEffect, nullptr, &meter);
    // The argument counts plays but the mixer counts repeats: 0 and 1 both play once, and 3 is
    // passed as 2.
    int plays = std::max(1, loops);
    if (mixer().PlayChannel(channel, toPlay, plays - 1) < 0) {
        // No handle owns the slice yet, so it has to be freed by hand.
        if (slice) mixer().FreeChunk(slice);
        return nullptr;
    }
    auto handle = std::make_shared<MixerChannel>(weak_from_this(), sound, slice, channel, generation, startMs,
                                                 bytesPerMs);
    active_[channel] = handle;
    return handle;
}

void MixerAudio::halt(int channel) {
    if (channel < 0 || channel >= static_cast<int>(active_.size())) return;
    // Holds the handle, and with it the samples, until the mixer has let go of the channel. The
    // end that HaltChannel reports finds the slot empty or a newer generation, so a stopped
    // channel sends no "soundComplete".
    auto keep = std::move(active_[channel]);
    active_[channel].reset();
    mixer().HaltChannel(channel);
}

void MixerAudio::stopAll() {
    for (auto& c : active_)
        if (c) c->drop();
    // With the slots empty, ends already posted are ignored by finished(), so nothing stopped here
    // sends an event.
    active_.assign(active_.size(), nullptr);
    if (available_) mixer().HaltChannel(-1);
}

void MixerAudio::finished(int channel, uint64_t generation) {
    // The channel limit may have been lowered between the post and now.
    if (channel < 0 || channel >= static_cast<int>(active_.size())) return;
    auto handle = active_[channel];
    // If playback 7 was stopped and 8 took the same channel, the late end of 7 must not complete
    // 8.
    if (!handle || handle->generation() != generation) return;
    // The slot is emptied before the event, so a listener that plays again can get this same
    // channel. The local handle keeps the object alive meanwhile.
    active_[channel].reset();
    handle->complete();
}

// On the audio thread (or inside Mix_HaltChannel on the loop).
void MixerAudio::onChannelFinished(int channel) {
    MixerAudio* self = gCurrent.load();
    if (!self || channel < 0 || channel >= MAX_CHANNELS) return;
    // Read now rather than in the posted task, because the channel may be restarted before that
    // task runs.
    uint64_t generation = self->meters_[channel].generation.load();
    std::weak_ptr<MixerAudio> weak = self->weak_from_this();
    // Mixer functions must not be called from this callback, and listeners belong on the loop, so
    // only the numbers are passed on.
    loop::EventLoop::instance().post([weak, channel, generation] {
        if (auto b = weak.lock()) b->finished(channel, generation);
    });
}

// On the audio thread: counts the bytes played and keeps the peak levels.
void MixerAudio::onEffect(int, void* stream, int len, void* udata) {
    auto* meter = static_cast<Meter*>(udata);
    meter->bytes += static_cast<uint64_t>(len);
    MixerAudio* self = gCurrent.load();
    // Peaks are read only from 16-bit stereo, which has 4-byte frames. In other layouts the bytes
    // still count towards the position, but the peaks stay 0.
    if (!self || self->outputChannels_ != 2 || self->bytesPerFrame_ != 4) return;
    auto* s = static_cast<const Sint16*>(stream);
    int frames = len / 4;
    int left = 0, right = 0;
    for (int i = 0; i < frames; ++i) {
        // Widened to int first, because the absolute value of -32768 does not fit in 16 bits;
        // divided by 32768 below it gives exactly 1.0.
        left = std::max(left, std::abs(static_cast<int>(s[2 * i])));
        right = std::max(right, std::abs(static_cast<int>(s[2 * i + 1])));
    }
    meter->left = static_cast<float>(left) / 32768.0f;
    meter->right = static_cast<float>(right) / 32768.0f;
}

}  // namespace platform::sound
