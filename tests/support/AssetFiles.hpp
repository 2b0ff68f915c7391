#pragma once
// Small asset files made in memory for tests: PNG pictures, WAV sounds and
// asset libraries.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Value.hpp"

namespace testsupport {

// A PNG of one colour (0xAARRGGBB).
std::vector<uint8_t> pngBytes(int width, int height, uint32_t argb);
// A mono 16-bit WAV of silence.
std::vector<uint8_t> wavBytes(double lengthMs, int sampleRate = 8000);
// An asset library of a description (JSON text) and named blobs; fails the
// test when the container cannot be written.
std::vector<uint8_t> alibBytes(const std::string& descriptionJson,
                               const std::vector<std::pair<std::string, std::vector<uint8_t>>>& blobs);

}  // namespace testsupport
