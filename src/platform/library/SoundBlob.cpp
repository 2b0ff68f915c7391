/*
 * Recognises sound files by their signature and wraps their bytes, still encoded, in an object
 * that scripts' values can carry.
 */
#include "platform/library/SoundBlob.hpp"

#include <cstring>
#include <memory>

namespace platform::library {

namespace {

// Until the sound runtime decodes them, a sound is its checked file.
class EncodedSound : public base::Object {
public:
    explicit EncodedSound(std::vector<uint8_t> bytes) : bytes(std::move(bytes)) {}
    std::string qualifiedClassName() const override { return "platform.library::EncodedSound"; }
    std::vector<uint8_t> bytes;
};

}  // namespace

bool looksLikeSoundFile(const std::vector<uint8_t>& b) {
    // RIFF is a general container, so the form type at byte 8 must be WAVE too; bytes 4 to 7 are
    // skipped.
    if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0)
        return true;
    return b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0;
}

base::Value decodeSoundBlob(const std::vector<uint8_t>& bytes, std::string* error) {
    if (!looksLikeSoundFile(bytes)) {
        if (error) *error = "not a WAV or Ogg Vorbis file";
        return base::Value();
    }
    // The object gets its own copy, so the caller's buffer may go away.
    return base::Value(std::make_shared<EncodedSound>(bytes));
}

void playSoundBlob(const base::Value&, int) {}

}  // namespace platform::library
