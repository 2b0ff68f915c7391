/*
 * Turns a WAV or Ogg Vorbis file in memory into interleaved 16-bit samples, within limits of time
 * and bytes that the caller gives. The file's first bytes choose the reader: WAV samples are
 * converted here one by one, while Vorbis goes through libvorbisfile, fed by callbacks over the
 * span. Both readers check a claimed length before reserving memory for it, and the Vorbis one
 * checks again as samples arrive. The functions work on their arguments and locals alone, so calls
 * on different threads share no state here.
 */
#include "platform/sound/SoundDecoder.hpp"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace platform::sound {

namespace {

uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

std::optional<Pcm> refuse(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
}

// The limits in frames (one sample of every channel) for a rate and a count
// of channels.
uint64_t maxFrames(int rate, int channels, double maxMs, size_t maxBytes) {
    // The stricter limit wins. At 44100 Hz in stereo, 10000 ms allow 441000 frames but 1048576
    // bytes only 1048576 / 4 = 262144. Callers check that the channel count is at least 1 first,
    // as it divides here.
    uint64_t byTime = uint64_t(std::floor(maxMs * rate / 1000.0));
    uint64_t byBytes = maxBytes / (sizeof(int16_t) * size_t(channels));
    return std::min(byTime, byBytes);
}

std::string tooLong(double maxMs, size_t maxBytes) {
    return "the sound is longer than " + std::to_string(int(maxMs / 1000)) + " s or " +
           std::to_string(maxBytes >> 20) + " MB of samples";
}

int16_t fromFloat(double v) {
    if (!(v == v)) return 0;  // NaN
    // Clamping comes first, because a larger value would not fit 16 bits. The scale is the same on
    // both sides: 1.0 gives 32767, -1.0 gives -32767 and 0.5 gives 16384.
    return int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
}

std::optional<Pcm> decodeWav(std::span<const uint8_t> b, std::string* error, double maxMs, size_t maxBytes) {
    enum { PCM = 1, FLOAT = 3, EXTENSIBLE = 0xFFFE };
    int tag = 0, channels = 0, bits = 0, blockAlign = 0;
    int64_t rate = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const uint8_t* chunk = b.data() + at;
        uint64_t size = le32(chunk + 4);
        // The loop condition guarantees 8 bytes at this offset, so the subtraction cannot wrap.
        uint64_t room = b.size() - (at + 8);
        if (std::memcmp(chunk, "data", 4) != 0 && size > room)
            return refuse(error, "a WAV chunk runs past the end of the file");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) return refuse(error, "broken WAV format chunk");
            tag = le16(chunk + 8);
            channels = le16(chunk + 10);
            rate = le32(chunk + 12);
            blockAlign = le16(chunk + 20);
            bits = le16(chunk + 22);
            if (tag == EXTENSIBLE) {
                if (size < 40) return refuse(error, "broken WAV extensible format chunk");
                tag = le16(chunk + 8 + 24);  // the sub-format's first two bytes
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return refuse(error, "WAV data before its format");
            bool plain = (tag == PCM && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                         (tag == FLOAT && (bits == 32 || bits == 64));
            if (!plain)
                return refuse(error, "WAV encoding " + std::to_string(tag) + " of " + std::to_string(bits) +
                                         " bits is not read (plain PCM or float only)");
            // The rate is held in 64 bits until here, so a huge header value is seen as too large
            // and not as negative.
            if (channels < 1 || channels > 8 || rate < 1 || rate > 384000)
                return refuse(error, "WAV format with no usable rate or channels");
            const int width = bits / 8;
            // Frames are counted in blocks but read in steps of one sample width. Unless the two
            // agree, the loop below could read past the data: stereo at 24 bits needs 2 * 3 = 6.
            if (blockAlign != channels * width) return refuse(error, "WAV format whose block size does not match");
            uint64_t frames = size / uint64_t(blockAlign);
            // The claimed length is tested before it is cut to the file, which matches
            // probeSoundFile() in refusing an overlong claim.
            if (frames > maxFrames(int(rate), channels, maxMs, maxBytes)) return refuse(error, tooLong(maxMs, maxBytes));
            // With blocks of 4, a claim of 1000 bytes is 250 frames; if only 402 bytes are there,
            // 100 frames are kept and the last 2 bytes dropped.
            frames = std::min(frames, room / uint64_t(blockAlign));  // cut short: what the file holds
            Pcm pcm;
            pcm.sampleRate = int(rate);
            pcm.channels = channels;
            pcm.samples.resize(size_t(frames) * size_t(channels));
            const uint8_t* in = chunk + 8;
            for (size_t i = 0; i < pcm.samples.size(); ++i, in += width) {
                int16_t s = 0;
                if (tag == FLOAT && bits == 32) {
                    float f;
                    // The bits are gathered as an integer and then copied, so neither the host's
                    // byte order nor the alignment of the input matters.
                    uint32_t u = le32(in);
                    std::memcpy(&f, &u, 4);
                    s = fromFloat(f);
                } else if (tag == FLOAT) {
                    uint64_t u = uint64_t(le32(in)) | uint64_t(le32(in + 4)) << 32;
                    double d;
                    std::memcpy(&d, &u, 8);
                    s = fromFloat(d);
                } else if (bits == 8) {
                    // Samples of 8 bits are unsigned with silence at 128: 0 becomes -32768, 128
                    // becomes 0 and 255 becomes 32512.
                    s = int16_t((int(in[0]) - 128) << 8);
                } else {
                    // At 24 bits this reads from in + 1 and at 32 bits from in + 2; the lower bits
                    // are cut off, not rounded.
                    s = int16_t(le16(in + width - 2));  // the top 16 bits of a little-endian sample
                }
                pcm.samples[i] = s;
            }
            return pcm;
        }
        // An odd body is followed by one padding byte that its size does not count.
        at += 8 + size + (size & 1);
    }
    return refuse(error, "WAV without data");
}

// libvorbisfile reads the file from memory.
struct Source {
    std::span<const uint8_t> bytes;
    size_t at = 0;
};
size_t readSource(void* out, size_t size, size_t count, void* source) {
    auto* s = static_cast<Source*>(source);
    if (size == 0) return 0;
    // Only whole items are handed out, as fread does, and 0 at the end. The subtraction relies on
    // the position never passing the size, which seekSource() also keeps.
    size_t n = std::min(count, (s->bytes.size() - s->at) / size);
    std::memcpy(out, s->bytes.data() + s->at, n * size);
    s->at += n * size;
    return n;
}
int seekSource(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<Source*>(source);
    int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? int64_t(s->at) : int64_t(s->bytes.size());
    int64_t to = base + offset;
    // The end itself is a valid position, which a seek to measure the file needs. A refused seek
    // leaves the position as it was.
    if (to < 0 || to > int64_t(s->bytes.size())) return -1;
    s->at = size_t(to);
    return 0;
}
long tellSource(void* source) { return long(static_cast<Source*>(source)->at); }

// Whether the file ends with the whole last page of its stream (the page
// that carries the end-of-stream flag): a file cut anywhere does not.
bool endsWithLastPage(std::span<const uint8_t> b) {
    const auto last = lastOggPage(b);
    if (!last) return false;
    const size_t i = *last;
    if (i + 27 > b.size()) return false;  // a file shorter than one page header
    size_t segments = b[i + 26];
    if (i + 27 + segments > b.size()) return false;
    size_t body = 0;
    // The page header is followed by a table of segment sizes, whose sum is the page's body.
    for (size_t k = 0; k < segments; ++k) body += b[i + 27 + k];
    // Two segments of 255 and 45 bytes make a page of 27 + 2 + 300 = 329, which must end exactly
    // where the file does; trailing bytes fail the test as well.
    return (b[i + 5] & 0x04) != 0 && i + 27 + segments + body == b.size();
}

std::optional<Pcm> decodeOgg(std::span<const uint8_t> b, std::string* error, double maxMs, size_t maxBytes) {
    // The read loop below takes running out of data for a normal end, so a cut file has to be
    // caught here.
    if (!endsWithLastPage(b)) return refuse(error, "the Ogg stream is cut short (no last page)");
    Source source{b, 0};
    // The close callback is null because the bytes belong to the caller.
    ov_callbacks callbacks{readSource, seekSource, nullptr, tellSource};
    OggVorbis_File vf;
    if (ov_open_callbacks(&source, &vf, nullptr, 0, callbacks) != 0)
        return refuse(error, "the Ogg stream holds no readable Vorbis audio");
    // Clears the decoder on every return from here on. It is declared after the source, so it is
    // destroyed first, while the callbacks' data still exists.
    struct Close {
        OggVorbis_File* vf;
        ~Close() { ov_clear(vf); }
    } close{&vf};
    vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->channels > 8 || info->rate < 1 || info->rate > 384000)
        return refuse(error, "Vorbis audio with no usable rate or channels");
    Pcm pcm;
    pcm.sampleRate = int(info->rate);
    pcm.channels = info->channels;
    const uint64_t limit = maxFrames(pcm.sampleRate, pcm.channels, maxMs, maxBytes);
    ogg_int64_t claimed = ov_pcm_total(&vf, -1);
    // The total can be a negative error code, so only a positive one is used, both to refuse early
    // and to reserve memory.
    if (claimed > 0 && uint64_t(claimed) > limit) return refuse(error, tooLong(maxMs, maxBytes));
    if (claimed > 0) pcm.samples.reserve(size_t(claimed) * size_t(pcm.channels));
    const uint64_t maxSamples = limit * uint64_t(pcm.channels);
    char buffer[8192];
    const int bigEndian = std::endian::native == std::endian::big;
    for (;;) {
        int link = 0;
        // Asks for signed 16-bit samples in the host's byte order, so the buffer can be copied as
        // it is. The result is a count of bytes: 4096 in stereo are 2048 samples, or 1024 frames.
        long n = ov_read(&vf, buffer, sizeof buffer, bigEndian, 2, 1, &link);
        if (n == 0) break;
        // OV_HOLE is negative too, so it must be tested before the general error to get its own
        // message.
        if (n == OV_HOLE) return refuse(error, "the Ogg stream has a gap or a damaged page");
        if (n < 0) return refuse(error, "the Vorbis audio could not be decoded");
        // A chained file can switch to another stream midway, but the result has room for one rate
        // and one channel count.
        vorbis_info* now = ov_info(&vf, link);
        if (!now || now->channels != pcm.channels || now->rate != info->rate)
            return refuse(error, "the Ogg stream changes its rate or channels");
        size_t samples = size_t(n) / sizeof(int16_t);
        // Tested before the vector grows, so a stream that holds more than it claimed still cannot
        // pass the limit.
        if (pcm.samples.size() + samples > maxSamples) return refuse(error, tooLong(maxMs, maxBytes));
        size_t old = pcm.samples.size();
        pcm.samples.resize(old + samples);
        std::memcpy(pcm.samples.data() + old, buffer, samples * sizeof(int16_t));
    }
    if (pcm.samples.empty()) return refuse(error, "the Ogg stream holds no samples");
    return pcm;
}

}  // namespace

std::optional<size_t> lastOggPage(std::span<const uint8_t> b) {
    if (b.size() < 4) return std::nullopt;  // not even a capture pattern
    // The search runs backwards from the last place where a 27-byte page header fits: offset 73 in
    // a file of 100 bytes. A shorter file is tried at 0 only. The index is unsigned, so the loop
    // ends by the test for 0 in its body, before the decrement could wrap.
    for (size_t i = b.size() >= 27 ? b.size() - 27 : 0;; --i) {
        if (std::memcmp(b.data() + i, "OggS", 4) == 0) return i;
        if (i == 0) return std::nullopt;
    }
}

std::optional<Pcm> decodePcm(std::span<const uint8_t> b, std::string* error, double maxMs, size_t maxBytes) {
    if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0)
        return decodeWav(b, error, maxMs, maxBytes);
    if (b.size() >= 27 + 7 && std::memcmp(b.data(), "OggS", 4) == 0) return decodeOgg(b, error, maxMs, maxBytes);
    return refuse(error, "not a WAV or Ogg Vorbis file");
}

}  // namespace platform::sound
