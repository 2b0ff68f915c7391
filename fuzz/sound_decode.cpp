// Feeds arbitrary bytes to the sound readers, under a WAV or an Ogg
// signature in turn: the header probe and the bounded decoder of the whole
// file. Nothing may crash, and nothing may decode beyond the limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "WithSignature.hpp"

#include "platform/sound/Sound.hpp"
#include "platform/sound/SoundDecoder.hpp"

namespace sound = platform::sound;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::vector<uint8_t>> signatures = {
        {},
        {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'},
        {'O', 'g', 'g', 'S'},
    };
    const std::vector<uint8_t> bytes = withSignature(data, size, signatures);
    sound::SoundFileInfo info;
    (void)sound::probeSoundFile(bytes, info);
    if (auto pcm = sound::decodePcm(bytes)) {
        if (pcm->samples.size() * sizeof(int16_t) > sound::kMaxDecodedBytes) std::abort();
        if (pcm->lengthMs() > sound::kMaxSoundMs + 1) std::abort();
    }
    return 0;
}
