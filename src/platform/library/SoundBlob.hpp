#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Value.hpp"

namespace platform::library {

// The sounds of libraries and sound files: decodes a WAV or Ogg Vorbis file
// into a playable sound (a reference), or gives undefined with *error set.
base::Value decodeSoundBlob(const std::vector<uint8_t>& bytes, std::string* error);
// Starts a decoded sound; `loops` plays in all. Anything else is ignored.
void playSoundBlob(const base::Value& sound, int loops);
// Whether the bytes begin like a WAV or Ogg Vorbis file.
bool looksLikeSoundFile(const std::vector<uint8_t>& bytes);

}  // namespace platform::library
