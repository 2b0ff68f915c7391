/*
 * Checks when a bitmap decodes its encoded picture, how clones share pixels until one of them
 * writes, and which broken PNG files are refused. Small pictures are encoded in memory, and the
 * chunk helpers then damage them at chosen places, mending the checksum where a later check is to
 * be reached. Faults in the file's structure must make the loading itself fail with an error text.
 * Pixel data that cannot be inflated is noticed only on first use, and leaves a transparent
 * picture and a trace.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

#include "platform/base/Trace.hpp"
#include "platform/draw/BitmapData.hpp"
#include "platform/image/ImageEncoder.hpp"
#include "platform/testing/ManualClock.hpp"

using platform::draw::BitmapData;

namespace {

// Each pixel gets a colour computed from its index, so a shifted or swapped pixel shows up in a
// comparison. The picture needs at least two pixels, because the second one is always overwritten.
std::vector<uint32_t> pattern(int w, int h) {
    std::vector<uint32_t> p(size_t(w) * h);
    for (size_t i = 0; i < p.size(); ++i) p[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
    p[1] = 0x80102030u;  // one pixel see-through
    return p;
}

std::shared_ptr<const std::vector<uint8_t>> png(int w, int h) {
    auto bytes = platform::image::encodePNG(platform::image::Picture{w, h, pattern(w, h)});
    return std::make_shared<const std::vector<uint8_t>>(*bytes);
}

// PNG stores its numbers with the highest byte first, whatever the byte order of the machine.
uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
void putBe32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24), p[1] = uint8_t(v >> 16), p[2] = uint8_t(v >> 8), p[3] = uint8_t(v);
}

// Where a chunk of the given type starts (its length field), or npos.
size_t findChunk(const std::vector<uint8_t>& b, const char* type) {
    // The walk starts behind the 8-byte signature. A chunk takes 12 bytes besides its data: 4 for
    // the length, 4 for the type and 4 for the checksum. The loop condition keeps those 12 bytes
    // inside the buffer before they are read.
    for (size_t at = 8; at + 12 <= b.size(); at += 12 + be32(&b[at]))
        if (std::memcmp(&b[at + 4], type, 4) == 0) return at;
    return std::string::npos;
}

// The checksum covers the type and the data but not the length field, hence the start at 4 and the
// size of length + 4. It is stored right after the data, at 8 + length from the start of the
// chunk.
void resum(std::vector<uint8_t>& b, size_t at) {
    uint32_t length = be32(&b[at]);
    putBe32(&b[at + 8 + length], uint32_t(crc32(0L, &b[at + 4], uInt(length + 4))));
}

}  // namespace

TEST(BitmapData, AnEncodedPictureDecodesOnFirstUseSharedWithItsClonesUntilOneWrites) {
    const auto file = png(7, 5);
    const auto eager = BitmapData::decodeImage(*file);
    ASSERT_TRUE(eager);
    std::string error;
    auto lazy = BitmapData::fromEncoded(file, &error);
    ASSERT_TRUE(lazy) << error;
    EXPECT_EQ(lazy->width(), 7);
    EXPECT_EQ(lazy->height(), 5);
    EXPECT_TRUE(lazy->pending());
    // The clone is made before anything has been decoded, so both wait for the same decoding.
    auto copy = lazy->clone();
    EXPECT_TRUE(copy->pending());
    EXPECT_NE(copy->id(), lazy->id());

    // The const view matters: the other form of data() hands out pixels for writing, which is a
    // different case, tried further down.
    EXPECT_EQ(std::memcmp(std::as_const(*lazy).data(), eager->data(), 7 * 5 * 4), 0);
    EXPECT_FALSE(lazy->pending());
    EXPECT_FALSE(copy->pending()) << "a clone decodes its pixels again";
    EXPECT_FALSE(lazy->opaque());

    copy->setPixel32(1, 0, 0xFF00FF00u);  // the writer copies; its source keeps its pixels
    EXPECT_EQ(lazy->getPixel32(1, 0), 0x80102030u);
    // The only see-through pixel was the one just replaced, so the copy is opaque now while its
    // source is not.
    EXPECT_TRUE(copy->opaque());
    // Now the source writes, to show that the separation holds in both directions.
    lazy->fillRect(lazy->rect(), 0xFFFFFFFFu);
    EXPECT_EQ(copy->getPixel32(0, 0), eager->getPixel32(0, 0));
    EXPECT_EQ(copy->getPixel32(1, 0), 0xFF00FF00u);

    // Pixels handed out for writing may be written through later (a
    // renderer draws through the pointer): clones made then have their own.
    auto target = std::make_shared<BitmapData>(2, 2, true, 0);
    uint32_t* drawnThrough = target->data();
    auto frame = target->clone();
    drawnThrough[0] = 0xFF123456u;
    EXPECT_EQ(frame->getPixel32(0, 0), 0u);
    EXPECT_EQ(target->getPixel32(0, 0), 0xFF123456u);

    // Decoding ahead on a worker and reading at once meet in one decoding.
    for (int i = 0; i < 8; ++i) {
        // The rounds are repeated because the worker and the read below may meet in a different
        // order each time. The clone asks for decoding as well, so there are two requests and one
        // reader for the same pixels.
        auto ahead = BitmapData::fromEncoded(file);
        ahead->decodeSoon();
        ahead->clone()->decodeSoon();
        EXPECT_EQ(ahead->getPixel32(6, 4), eager->getPixel32(6, 4));
    }
}

TEST(BitmapData, ABrokenPictureFileIsRefusedOrStaysTransparentWithATrace) {
    const auto good = *png(6, 4);
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> spoil;
        const char* error;
    };
    // Each entry damages a fresh copy of the good file and names a part of the expected error. The
    // flipped byte lies in the image data and its checksum is left alone, so the two disagree.
    // Cutting 12 bytes removes exactly the final chunk, which has no data.
    const Case refused[] = {
        {"no picture at all", [](auto& b) { b.assign({1, 2, 3, 4, 5}); }, "no picture"},
        {"a flipped byte", [](auto& b) { b[findChunk(b, "IDAT") + 9] ^= 0x40; }, "checksum"},
        {"cut short", [](auto& b) { b.resize(b.size() - 12); }, "IEND"},
        {"a chunk longer than the file", [](auto& b) { putBe32(&b[findChunk(b, "IDAT")], 1u << 30); }, "past the end"},
        {"a huge header",
         [](auto& b) {
             // The width stands at byte 16, after the signature (8), the length (4) and the type
             // (4). The checksum is then mended, so that the file is refused for its size and not
             // for a mismatch.
             putBe32(&b[16], 20000);
             resum(b, 8);
         },
         "refused"},
        {"no image data",
         [](auto& b) {
             // The whole chunk goes, its 12 bytes of frame included, so that the chunks left over
             // still follow each other correctly.
             size_t at = findChunk(b, "IDAT");
             b.erase(b.begin() + long(at), b.begin() + long(at + 12 + be32(&b[at])));
         },
         "no image data"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        auto bytes = good;
        c.spoil(bytes);
        std::string error;
        EXPECT_EQ(BitmapData::fromEncoded(std::make_shared<const std::vector<uint8_t>>(bytes), &error), nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }

    // Whole chunks around pixels that do not inflate: found out on first use.
    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink traces;
    auto bytes = good;
    size_t at = findChunk(bytes, "IDAT");
    // Only the data bytes are overwritten and the checksum is computed again, so loading finds
    // nothing wrong and the fault stays hidden until a pixel is read.
    std::memset(&bytes[at + 8], 0xAB, be32(&bytes[at]));
    resum(bytes, at);
    auto picture = BitmapData::fromEncoded(std::make_shared<const std::vector<uint8_t>>(bytes));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getPixel32(2, 2), 0u);
    EXPECT_EQ(picture->width(), 6);
    clock.runFrames(1);
    EXPECT_TRUE(traces.contains("[BitmapData] a 6 x 4 picture could not be decoded"));
}
