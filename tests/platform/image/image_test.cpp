/*
 * Encodes small pictures as PNG and JPEG and decodes them again with SDL_image, so the encoder is
 * judged by a separate decoder. PNG must return the sampled pixels exactly, alpha included, while
 * JPEG may differ a little and must be of the baseline kind. Pictures whose size and pixels do not
 * agree must give no result.
 */
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>

#include "platform/image/ImageEncoder.hpp"

using namespace platform;

namespace {
// Alpha grows from left to right and green from top to bottom under a constant red. Column 0 is
// fully transparent yet still red, so an encoder that drops the colour of invisible pixels is
// noticed.
image::Picture gradient(int w, int h) {
    image::Picture p{w, h, std::vector<uint32_t>(size_t(w) * h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.pixels[size_t(y) * w + x] = (uint32_t(x * 255 / w) << 24) | 0x00ff0000u | (uint32_t(y * 255 / h) << 8);
    return p;
}

// The bytes are read in place and must stay alive during the call. The 1 lets SDL_image close the
// stream. The caller frees the returned surface, or gets null if the bytes cannot be decoded.
SDL_Surface* decode(const std::vector<uint8_t>& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s) return nullptr;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}
// The pitch is in bytes and may include padding, so a row is stepped by pitch / 4 and not by the
// width.
uint32_t pixel(SDL_Surface* s, int x, int y) {
    return static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}
}  // namespace

TEST(ImageEncoder, PngKeepsEveryPixelWithAlpha) {
    auto pic = gradient(37, 21);
    auto png = image::encodePNG(pic);
    ASSERT_TRUE(png);
    EXPECT_EQ((*png)[1], 'P');
    SDL_Surface* s = decode(*png);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 37);
    EXPECT_EQ(s->h, 21);
    for (int y = 0; y < 21; y += 5)
        for (int x = 0; x < 37; x += 6) EXPECT_EQ(pixel(s, x, y), pic.pixels[size_t(y) * 37 + x]);
    SDL_FreeSurface(s);
}

TEST(ImageEncoder, JpegIsABaselineImageOfTheWholePicture) {
    image::Picture pic{64, 48, std::vector<uint32_t>(64 * 48, 0xff2080c0u)};
    auto jpg = image::encodeJPEG(pic, 75);
    ASSERT_TRUE(jpg);
    ASSERT_GT(jpg->size(), 4u);
    EXPECT_EQ((*jpg)[0], 0xff);
    EXPECT_EQ((*jpg)[1], 0xd8);
    // SOF0 (baseline) marker present, no progressive SOF2.
    bool sof0 = false, sof2 = false;
    // A plain search for byte pairs will do, because JPEG puts a zero after an 0xff inside the
    // compressed data, so pixels cannot look like one of these markers.
    for (size_t i = 0; i + 1 < jpg->size(); ++i) {
        if ((*jpg)[i] == 0xff && (*jpg)[i + 1] == 0xc0) sof0 = true;
        if ((*jpg)[i] == 0xff && (*jpg)[i + 1] == 0xc2) sof2 = true;
    }
    EXPECT_TRUE(sof0);
    EXPECT_FALSE(sof2);
    SDL_Surface* s = decode(*jpg);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 64);
    EXPECT_EQ(s->h, 48);
    // JPEG loses detail, so each channel may be off by 6; the single colour of the picture keeps
    // edges from adding to that.
    uint32_t p = pixel(s, 30, 20);
    EXPECT_NEAR(int((p >> 16) & 255), 0x20, 6);
    EXPECT_NEAR(int((p >> 8) & 255), 0x80, 6);
    EXPECT_NEAR(int(p & 255), 0xc0, 6);
    SDL_FreeSurface(s);
}

TEST(ImageEncoder, InvalidPicturesGiveNothing) {
    // An empty picture, one with three pixels where four are needed, and one with a negative
    // width.
    for (auto pic : {image::Picture{}, image::Picture{2, 2, {1, 2, 3}}, image::Picture{-1, 1, {1}}}) {
        EXPECT_FALSE(image::encodePNG(pic));
        EXPECT_FALSE(image::encodeJPEG(pic));
    }
}
