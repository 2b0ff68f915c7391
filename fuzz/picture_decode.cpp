// Feeds arbitrary bytes to the picture reader, under every accepted format's
// signature in turn: the header check, then whatever decoder the file
// reaches. Nothing may crash, and no bitmap may exceed the limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "WithSignature.hpp"

#include "platform/base/Trace.hpp"
#include "platform/draw/BitmapData.hpp"

using platform::draw::BitmapData;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        platform::base::setTraceSink({});
        return true;
    }();
    (void)quiet;
    // The first byte picks the signature put in front of the rest (or none).
    static const std::vector<std::vector<uint8_t>> signatures = {
        {},
        {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'},
        {0xFF, 0xD8, 0xFF},
        {'G', 'I', 'F', '8', '9', 'a'},
        {'B', 'M'},
    };
    std::string error;
    auto file = std::make_shared<const std::vector<uint8_t>>(withSignature(data, size, signatures));
    if (auto picture = BitmapData::fromEncoded(file, &error)) {
        if (picture->width() > BitmapData::MAX_SIDE || picture->height() > BitmapData::MAX_SIDE) std::abort();
        (void)picture->decodeNow();
        (void)picture->getPixel32(0, 0);
    }
    return 0;
}
