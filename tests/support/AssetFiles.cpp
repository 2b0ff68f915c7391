/*
 * Builds small PNG, WAV and asset library files as byte vectors. The PNG and library go through
 * the platform's own writers, while the WAV header is put together by hand. Problems with those
 * writers are recorded as non-fatal test failures, so the caller still gets a vector back,
 * possibly empty.
 */
#include "support/AssetFiles.hpp"

#include <gtest/gtest.h>

#include "platform/image/ImageEncoder.hpp"
#include "platform/json/Json.hpp"
#include "platform/library/AssetLibraryFile.hpp"

namespace testsupport {

std::vector<uint8_t> pngBytes(int width, int height, uint32_t argb) {
    platform::image::Picture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(size_t(width) * size_t(height), argb);
    auto png = platform::image::encodePNG(picture);
    EXPECT_TRUE(png.has_value());
    return png ? *png : std::vector<uint8_t>{};
}

std::vector<uint8_t> wavBytes(double lengthMs, int sampleRate) {
    // A fraction of a sample is dropped. 100 ms at 8000 Hz gives 800 samples, so 1600 data bytes
    // and a file of 1644.
    uint32_t samples = uint32_t(lengthMs * sampleRate / 1000);
    uint32_t dataSize = samples * 2;
    std::vector<uint8_t> out;
    auto text = [&](const char* s) { out.insert(out.end(), s, s + 4); };
    // WAV numbers are little-endian: 1600 is written as 40 06 00 00.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    text("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36.
    u32(36 + dataSize);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(uint32_t(sampleRate));
    u32(uint32_t(sampleRate) * 2);
    u16(2);
    u16(16);
    text("data");
    u32(dataSize);
    out.resize(out.size() + dataSize, 0);
    return out;
}

std::vector<uint8_t> alibBytes(const std::string& descriptionJson,
                               const std::vector<std::pair<std::string, std::vector<uint8_t>>>& blobs) {
    auto description = platform::json::tryParse(descriptionJson);
    EXPECT_TRUE(description.has_value()) << descriptionJson;
    std::string error;
    auto bytes = platform::library::AssetLibraryFile::write(description ? *description : platform::base::Value(),
                                                            blobs, &error);
    EXPECT_FALSE(bytes.empty()) << error;
    return bytes;
}

}  // namespace testsupport
