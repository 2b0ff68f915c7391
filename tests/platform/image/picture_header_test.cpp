// Picture files are judged by their headers before any decoder sees them:
// a few bytes that declare a huge picture never reach an allocation.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/draw/BitmapData.hpp"
#include "platform/image/ImageEncoder.hpp"
#include "platform/image/PictureHeader.hpp"

using platform::draw::BitmapData;
using platform::image::PictureFormat;

namespace {

using Bytes = std::vector<uint8_t>;

// Only the low 16 bits of v are kept, and b must already reach at + 1. The high byte goes first:
// 9472 is 0x2500 and is stored as 0x25, 0x00, while put16le stores the same number as 0x00, 0x25.
void put16be(Bytes& b, size_t at, uint32_t v) { b[at] = uint8_t(v >> 8), b[at + 1] = uint8_t(v); }
void put16le(Bytes& b, size_t at, uint32_t v) { b[at] = uint8_t(v), b[at + 1] = uint8_t(v >> 8); }
void put32le(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

// Pixel i holds i times 0x10203 under a forced opaque alpha, so pixel 1 is 0xFF010203 and pixel 2
// is 0xFF020406. Neighbouring pixels differ, which gives the encoders something other than a flat
// colour.
platform::image::Picture picture(int w, int h) {
    std::vector<uint32_t> argb(size_t(w) * h);
    for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | uint32_t(i * 0x10203u);
    return {w, h, argb};
}

Bytes jpeg(int w, int h) { return *platform::image::encodeJPEG(picture(w, h), 90); }

// Where the JPEG's frame header (SOF0) keeps its height.
size_t jpegSize(const Bytes& b) {
    // The search starts behind the two-byte start marker. From FF C0 on come two bytes of length
    // and one of precision, so the height sits at i + 5 and the width at i + 7. The bound i + 9
    // keeps both fields inside the buffer.
    for (size_t i = 2; i + 9 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xC0) return i + 5;
    // Zero means that no such frame header was found; a real height can never sit there, since the
    // search begins at offset 2.
    return 0;
}

Bytes bmp(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFF336699u);
    // A memory stream cannot grow, so the buffer must be larger than any picture asked for; 4 x 6
    // pixels of four bytes need only 96 bytes and the headers. The stream is left open by the save
    // (last argument 0), because its position is the file's length and must be read before
    // closing.
    Bytes out(1 << 16);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), int(out.size()));
    SDL_SaveBMP_RW(s, rw, 0);
    out.resize(size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

// A 1 x 1 GIF: the screen, a two-colour table, a control extension, one
// image, the trailer.
Bytes gif() {
    return {'G',  'I',  'F',  '8',  '9',  'a',  1,    0,    1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0,    0, 0, 0x21, 0xF9,
            0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0,    0, 0, 0,    1, 0, 1,    0,    0,    0x02, 2, 0x44, 0x01, 0,
            0x3B};
}
// Offsets into the bytes of gif(). The image block starts at 27 with 0x2C; four bytes of left and
// top follow, then the width at 32, the height at 34, one flag byte and the code size at 37. A
// byte added or dropped ahead of them in gif() shifts both constants.
constexpr size_t kGifImageWidth = 32, kGifCodeSize = 37;

std::shared_ptr<const Bytes> shared(Bytes b) { return std::make_shared<const Bytes>(std::move(b)); }

}  // namespace

TEST(PictureHeader, EveryAcceptedFormatDecodesWithinTheLimits) {
    struct Case {
        const char* name;
        Bytes bytes;
        PictureFormat format;
        // Apart from the GIF, the sides are unequal, so a reader that swaps width and height
        // fails.
        int w, h;
    } cases[] = {{"PNG", *platform::image::encodePNG(picture(5, 3)), PictureFormat::Png, 5, 3},
                 {"JPEG", jpeg(9, 7), PictureFormat::Jpeg, 9, 7},
                 {"GIF", gif(), PictureFormat::Gif, 1, 1},
                 {"BMP", bmp(4, 6), PictureFormat::Bmp, 4, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        auto header = platform::image::readPictureHeader(c.bytes, BitmapData::MAX_SIDE, BitmapData::MAX_PIXELS, &why);
        ASSERT_TRUE(header) << why;
        EXPECT_EQ(header->format, c.format);
        EXPECT_EQ(header->width, c.w);
        EXPECT_EQ(header->height, c.h);
        // The same bytes then go through the full decoder, which must agree with the header on
        // both sides. Only sizes are compared, since JPEG does not keep exact pixels.
        auto decoded = BitmapData::fromEncoded(shared(c.bytes), &why);
        ASSERT_TRUE(decoded) << why;
        EXPECT_EQ(decoded->width(), c.w);
        EXPECT_EQ(decoded->height(), c.h);
    }
}

// Each file declares more than the limits (or an inconsistent size) in a
// header a few bytes long; none is handed to a decoder.
TEST(PictureHeader, AHeaderBeyondTheLimitsIsRefusedBeforeDecoding) {
    // Only the declared size changes; the compressed data still describes 8 x 8 pixels. The frame
    // header stores the height first, so the width goes two bytes further on.
    auto bigJpeg = [](uint32_t w, uint32_t h) {
        Bytes b = jpeg(8, 8);
        size_t at = jpegSize(b);
        put16be(b, at, h);
        put16be(b, at + 2, w);
        return b;
    };
    // A BMP keeps width at byte 18 and height at byte 22, both signed, lowest byte first. The cast
    // keeps the two's complement bits: -20000 becomes 0xFFFFB1E0, stored as E0 B1 FF FF. A
    // negative height means rows stored top down, so its magnitude is what counts against the
    // limits.
    auto bigBmp = [](int32_t w, int32_t h) {
        Bytes b = bmp(2, 2);
        put32le(b, 18, uint32_t(w));
        put32le(b, 22, uint32_t(h));
        return b;
    };
    auto gifWith = [](auto change) {
        Bytes b = gif();
        change(b);
        return b;
    };
    struct Case {
        const char* name;
        Bytes bytes;
        // A fragment that the refusal must contain. It ties each file to its own reason, so a file
        // refused for the wrong cause still fails the test.
        const char* error;
    } cases[] = {
        {"a JPEG of 16384 x 16384", bigJpeg(16384, 16384), "refused"},
        {"a JPEG of 32256 x 9472", bigJpeg(32256, 9472), "refused"},
        {"a JPEG of no height", bigJpeg(64, 0), "no size"},
        {"a JPEG cut before its frame", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F'}, "cut short"},
        {"a BMP of 100000 x 100000", bigBmp(100000, 100000), "refused"},
        {"a BMP stored top down, too tall", bigBmp(16, -20000), "refused"},
        {"a BMP of negative width", bigBmp(-5, 5), "negative"},
        {"a GIF screen of 60000 x 60000", gifWith([](Bytes& b) { put16le(b, 6, 60000), put16le(b, 8, 60000); }),
         "refused"},
        {"a GIF image larger than its screen", gifWith([](Bytes& b) { put16le(b, kGifImageWidth, 60000), put16le(b, kGifImageWidth + 2, 60000); }),
         "outside its screen"},
        {"a GIF image whose code size is 1", gifWith([](Bytes& b) { b[kGifCodeSize] = 1; }), "code size"},
        {"a GIF without an image", Bytes{'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, 0, 0, 0, 0x3B}, "no image"},
        {"another format", Bytes{'P', '6', '\n', '9', '9', '9', '9', '9', ' ', '9', '\n'}, "no picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        // Both ways into the decoder must refuse the file: this one with a reason, decodeImage
        // below without one.
        EXPECT_EQ(BitmapData::fromEncoded(shared(c.bytes), &why), nullptr);
        EXPECT_NE(why.find(c.error), std::string::npos) << why;
        EXPECT_EQ(BitmapData::decodeImage(c.bytes), nullptr);
    }
}

// A GIF whose pixels overrun its code table (found by fuzzing): read by our
// GIF reader, never by one that frees what it did not allocate.
TEST(PictureHeader, ADamagedGifIsReadSafely) {
    std::ifstream in(std::string(TUMLET_TEST_DIR) + "/platform/image/data/gif_lzw_overrun.gif", std::ios::binary);
    Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A missing file reads as no bytes and would be refused too, which would let the test pass
    // without touching the damaged data.
    ASSERT_GT(bytes.size(), 100u);
    std::string why;
    // Either outcome is accepted, as long as it is a definite one: a picture of the declared width
    // of 516, or none with a reason given.
    if (auto picture = BitmapData::fromEncoded(shared(bytes), &why)) EXPECT_EQ(picture->width(), 516);
    else EXPECT_FALSE(why.empty());
}
