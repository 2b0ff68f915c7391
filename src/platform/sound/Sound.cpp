/*
 * Keeps the process's audio backend, made on first use under a mutex, and reads WAV and Ogg Vorbis
 * headers just far enough to tell rate, channels and length. An asynchronous decode takes two
 * hops: the backend decodes on a pool thread, then the result is posted to the event loop, where
 * the callback runs. The probe picks a reader by the file's first bytes, and both readers report
 * failure through one helper that fills the optional error text.
 */
#include "platform/sound/Sound.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>
#include <mutex>

#include "platform/loop/EventLoop.hpp"
#include "platform/sound/MixerAudio.hpp"
#include "platform/thread/WorkQueue.hpp"

namespace platform::sound {

namespace {

// A channel that sounds nothing and ends on the next turn of the loop.
class SilentChannel : public SoundChannel {
public:
    // The end is posted, not sent at once, so the caller of play() still has time to add a
    // listener. The posted job holds the channel, which therefore lives until then even if
    // dropped; a stop() in between leaves nothing to send.
    void begin() {
        loop::EventLoop::instance().post([self = sharedAs<SilentChannel>()] {
            if (!self->active_) return;
            self->active_ = false;
            self->dispatchEvent(std::make_shared<events::Event>(SoundEvents::SOUND_COMPLETE));
        });
    }
    double position() const override { return 0; }
    double leftPeak() const override { return 0; }
    double rightPeak() const override { return 0; }
    double volume() const override { return volume_; }
    void setVolume(double v) override { volume_ = v; }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }

private:
    bool active_ = true;
    double volume_ = 1;
};

class EmptySound : public Sound {
public:
    double length() const override { return 0; }
    SoundChannelPtr play(double, int) override {
        auto channel = std::make_shared<SilentChannel>();
        channel->begin();
        return channel;
    }
};

std::mutex& backendMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<IAudioBackend>& backendSlot() {
    static std::shared_ptr<IAudioBackend> backend;
    return backend;
}

// Only the top byte needs the unsigned cast: shifted by 24 it can reach the sign bit of an int,
// the others cannot.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

bool fail(std::string* error, const char* message) {
    if (error) *error = message;
    return false;
}

bool probeWav(const std::vector<uint8_t>& b, SoundFileInfo& info, std::string* error) {
    size_t at = 12;
    uint32_t byteRate = 0;
    int blockAlign = 0;
    bool haveFormat = false;
    while (at + 8 <= b.size()) {
        const uint8_t* chunk = b.data() + at;
        uint64_t size = le32(chunk + 4);
        // The data chunk is exempt, because a truncated file is still accepted and measured by
        // what it holds.
        if (std::memcmp(chunk, "data", 4) != 0 && at + 8 + size > b.size())
            return fail(error, "a WAV chunk runs past the end of the file");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) return fail(error, "broken WAV format chunk");
            int tag = le16(chunk + 8), bits = le16(chunk + 22);
            // The extensible format keeps its real tag in the first two bytes of the sub-format,
            // 24 bytes into the chunk's body. With a shorter chunk the tag stays 0xFFFE and is
            // refused below.
            if (tag == 0xFFFE && size >= 40) tag = le16(chunk + 8 + 24);
            if (!((tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                  (tag == 3 && (bits == 32 || bits == 64))))
                return fail(error, "WAV encoding that is not plain PCM or float");
            info.channels = le16(chunk + 10);
            info.sampleRate = static_cast<int>(le32(chunk + 12));
            byteRate = le32(chunk + 16);
            blockAlign = le16(chunk + 20);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return fail(error, "WAV data before its format");
            if (byteRate == 0 || blockAlign == 0 || info.channels == 0 || info.sampleRate == 0)
                return fail(error, "WAV format without a rate");
            // This tests the size the header claims, before it is cut to the file, so a short file
            // with an overlong claim is refused too.
            if (double(size) * 1000.0 / byteRate > kMaxSoundMs) return fail(error, "the sound is longer than 10 minutes");
            uint64_t available = b.size() - (at + 8);
            if (size > available) size = available;  // a truncated file plays what it holds
            info.kind = SoundFileInfo::Kind::Wav;
            // Only whole blocks count: 1003 bytes with blocks of 4 give 1000 bytes, which at
            // 100000 bytes per second are 10 ms.
            info.lengthMs = static_cast<double>(size - size % blockAlign) * 1000.0 / byteRate;
            return true;
        }
        // Chunks start at even offsets: a body of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return fail(error, "WAV without data");
}

bool probeOgg(const std::vector<uint8_t>& b, SoundFileInfo& info, std::string* error) {
    // The identification header sits in the first page: "\x01vorbis".
    static const uint8_t tag[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    size_t limit = std::min<size_t>(b.size(), 512);
    size_t id = 0;
    // The 9 extra bytes cover the version, the channel count and the rate, so the reads up to id +
    // 15 stay inside the file.
    for (size_t i = 0; i + sizeof tag + 9 <= limit; ++i)
        if (std::memcmp(b.data() + i, tag, sizeof tag) == 0) {
            id = i;
            break;
        }
    // Offset 0 can stand for "not found", since the file begins with "OggS" and the tag cannot
    // match there.
    if (id == 0) return fail(error, "Ogg stream without Vorbis audio");
    info.channels = b[id + 11];
    info.sampleRate = static_cast<int>(le32(b.data() + id + 12));
    if (info.channels == 0 || info.sampleRate == 0) return fail(error, "Vorbis header without a rate");
    // The last page's granule position counts the samples of the stream.
    const auto last = lastOggPage(b);
    if (!last) return fail(error, "Ogg stream without pages");
    uint64_t granule = 0;
    // The granule position is 8 bytes, little-endian, at offset 6 of the page, so it is gathered
    // from the highest byte down. A value of 88200 at 44100 Hz gives 2000 ms.
    for (int k = 7; k >= 0; --k) granule = (granule << 8) | b[*last + 6 + k];
    // All bits set mean that no packet ends on this page, so it tells no length.
    if (granule == ~uint64_t(0)) return fail(error, "Ogg stream without an end");
    info.kind = SoundFileInfo::Kind::OggVorbis;
    info.lengthMs = static_cast<double>(granule) * 1000.0 / info.sampleRate;
    if (info.lengthMs > kMaxSoundMs) return fail(error, "the sound is longer than 10 minutes");
    return true;
}

}  // namespace

std::shared_ptr<Sound> Sound::empty() { return std::make_shared<EmptySound>(); }

thread::WorkQueue& soundDecoder() {
    // A few threads, so that the many short sounds of a game decode side
    // by side (a start waits for them).
    static thread::WorkPool pool;
    return pool.queue();
}

void decodeSoundAsync(std::vector<uint8_t> bytes, std::function<void(SoundPtr, std::string)> done) {
    // Taken on the calling thread and held by the job: a setAudio() before the job runs neither
    // switches nor destroys the backend it uses.
    auto backend = audioBackend();
    soundDecoder().push([backend, bytes = std::move(bytes), done = std::move(done)]() mutable {
        std::string error;
        SoundPtr sound = backend->decodeWhole(bytes, &error);
        // The swap gives the file's memory back now; clear() would keep the capacity until the job
        // is destroyed.
        std::vector<uint8_t>().swap(bytes);
        loop::EventLoop::instance().post([sound = std::move(sound), error, done = std::move(done)]() mutable {
            done(std::move(sound), error);
        });
    });
}

std::shared_ptr<IAudioBackend> audioBackend() {
    std::lock_guard lock(backendMutex());
    auto& slot = backendSlot();
    if (!slot) slot = std::make_shared<MixerAudio>();
    return slot;
}

// The reference lasts only as long as the slot or another owner holds the backend. Work that may
// outlive a setAudio() needs the shared pointer, as decodeSoundAsync() does.
IAudioBackend& audio() { return *audioBackend(); }

void setAudio(std::shared_ptr<IAudioBackend> backend) {
    std::shared_ptr<IAudioBackend> old;
    {
        std::lock_guard lock(backendMutex());
        old = std::move(backendSlot());
        backendSlot() = std::move(backend);
    }
    // The old backend goes outside the lock: closing a device may take a while.
}

bool probeSoundFile(const std::vector<uint8_t>& b, SoundFileInfo& info, std::string* error) {
    info = {};
    if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0)
        return probeWav(b, info, error);
    // The minimum of a 27-byte page header and 7 more bytes also keeps the fixed fields of the
    // last page within the file.
    if (b.size() >= 27 + 7 && std::memcmp(b.data(), "OggS", 4) == 0) return probeOgg(b, info, error);
    return fail(error, "not a WAV or Ogg Vorbis file");
}

}  // namespace platform::sound
