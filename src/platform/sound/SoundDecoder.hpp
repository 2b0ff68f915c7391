#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::sound {

// What one sound may decode to: ten minutes, and 128 MB of samples.
inline constexpr double kMaxSoundMs = 10 * 60 * 1000;
inline constexpr size_t kMaxDecodedBytes = size_t(128) << 20;

// A whole sound as interleaved signed 16-bit samples in the host's order.
struct Pcm {
    int sampleRate = 0;
    int channels = 0;
    std::vector<int16_t> samples;
    double lengthMs() const {
        return sampleRate > 0 && channels > 0 ? double(samples.size() / size_t(channels)) * 1000.0 / sampleRate : 0;
    }
};

// Decodes a whole WAV file (plain PCM of 8, 16, 24 or 32 bits, or 32- or
// 64-bit float, also inside the extensible header; compressed encodings
// are refused) or Ogg Vorbis file (ending in its last page) into 16-bit
// samples. Every chunk but the samples must lie inside the file (samples
// cut short decode what the file holds). A header that claims more than
// `maxMs` or `maxBytes` is refused before anything is decoded, and the
// decoder counts what it makes, stopping with an error as soon as that
// passes the limits, whatever the header said. Null, with *error set, for
// anything else. Pure computation: safe on any thread.
std::optional<Pcm> decodePcm(std::span<const uint8_t> bytes, std::string* error = nullptr,
                             double maxMs = kMaxSoundMs, size_t maxBytes = kMaxDecodedBytes);

// Where the last page of an Ogg file begins: the last "OggS" that leaves
// room for a whole page header (at the start, for a file shorter than one).
// None when no page is found (a file of fewer than four bytes has none).
std::optional<size_t> lastOggPage(std::span<const uint8_t> bytes);

}  // namespace platform::sound
