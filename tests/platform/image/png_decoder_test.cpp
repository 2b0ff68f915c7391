// PNG files decoded straight into pixels give what SDL_image gives for the
// same file, in the layouts a PNG can have; damaged files give nothing.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/image/PngDecoder.hpp"

using platform::image::decodePng;

namespace {

// A PNG of w × h in the given layout, samples from a pattern; with `key`, a
// transparent colour (grey or RGB) or transparent palette entries.
std::vector<uint8_t> writePng(int w, int h, int colour, int depth, bool interlaced, bool key) {
    std::vector<uint8_t> out;
    // No error handlers are given and no jump target is set, so an error inside libpng ends the
    // process. The callers must therefore pass only combinations of colour type and depth that PNG
    // allows.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            // A lambda that captures nothing converts to the plain function pointer libpng wants;
            // the output vector reaches it as the I/O pointer instead.
            auto* o = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), depth, colour,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (colour == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[16];
        png_byte alpha[16];
        for (int i = 0; i < 16; ++i) {
            palette[i] = {png_byte(i * 16), png_byte(255 - i * 16), png_byte(i * 5)};
            // Alpha climbs in steps of 17, from 0 for entry 0 to exactly 255 for entry 15, so a
            // keyed palette covers the range from transparent to opaque.
            alpha[i] = png_byte(i * 17);
        }
        // The palette may not have more entries than the depth can index, nor more than the 16
        // prepared here: depth 2 gives 4 entries, depths 4 and 8 both give 16.
        png_set_PLTE(png, info, palette, 1 << std::min(depth, 4));
        if (key) png_set_tRNS(png, info, alpha, 1 << std::min(depth, 4), nullptr);
    } else if (key) {
        // libpng takes the field that fits the colour type: gray for a grey picture, the three
        // others for RGB.
        png_color_16 transparent{};
        transparent.gray = 1;
        transparent.red = 3, transparent.green = 1, transparent.blue = 2;
        png_set_tRNS(png, info, nullptr, 0, &transparent);
    }
    png_write_info(png, info);
    const int channels = colour == PNG_COLOR_TYPE_RGB ? 3 : colour == PNG_COLOR_TYPE_RGBA ? 4
                         : colour == PNG_COLOR_TYPE_GRAY_ALPHA ? 2 : 1;
    // Bits are rounded up to whole bytes. A row of 37 one-bit greys takes (37 + 7) / 8 = 5 bytes,
    // one of 37 RGBA pixels at 16 bits takes 296.
    const size_t rowBytes = (size_t(w) * channels * depth + 7) / 8;
    std::vector<png_byte> row(rowBytes);
    // This gives 7 passes for Adam7 and 1 otherwise. Every pass wants all the full rows again and
    // picks its own pixels from them, so a row's content must depend on y and never on the pass.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < h; ++y) {
            for (size_t i = 0; i < rowBytes; ++i) {
                row[i] = png_byte((i * 7 + size_t(y) * 13) % 251);
                // Eight-bit samples reach 250 but the palette ends at entry 15; without the
                // reduction the file would point at entries that do not exist. Four-bit samples
                // cannot exceed 15 anyway.
                if (colour == PNG_COLOR_TYPE_PALETTE && depth == 8) row[i] %= 16;  // entries of the palette
            }
            png_write_row(png, row.data());
        }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// SDL_image's reading of the file, as 0xAARRGGBB.
std::vector<uint32_t> byImageLibrary(const std::vector<uint8_t>& file, int& w, int& h) {
    // The last argument hands the stream to SDL_image, which closes it whether or not the load
    // succeeds. The stream only points into file, which therefore has to outlive this call.
    SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(file.data(), int(file.size())), 1);
    // An empty result stands for a failed load and leaves w and h as they were.
    if (!s) return {};
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    w = c->w, h = c->h;
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    // Rows are copied one at a time because a surface's pitch may be larger than four bytes times
    // its width.
    for (int y = 0; y < h; ++y)
        std::memcpy(px.data() + size_t(y) * w, static_cast<uint8_t*>(c->pixels) + size_t(y) * c->pitch, size_t(w) * 4);
    SDL_FreeSurface(c);
    return px;
}

// The fatal assertions leave only this helper, so a caller looping over many files goes on to the
// next one. The trace names the file or layout in each failure.
void expectSameAsImageLibrary(const std::vector<uint8_t>& file, const std::string& what) {
    SCOPED_TRACE(what);
    int w = 0, h = 0;
    auto expected = byImageLibrary(file, w, h);
    ASSERT_FALSE(expected.empty());
    auto decoded = decodePng(file, 1 << 26);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, w);
    EXPECT_EQ(decoded->height, h);
    // The loop stops at the shorter of the two pictures, so that a wrong size is reported above
    // and does not turn into a read past the end.
    for (size_t i = 0; i < expected.size() && i < decoded->pixels.size(); ++i)
        if (decoded->pixels[i] != expected[i]) {
            ADD_FAILURE() << "pixel " << i << ": " << std::hex << decoded->pixels[i] << " where the library gives "
                          << expected[i];
            // One wrong pixel often means thousands; the first is enough to find the fault.
            break;
        }
}

}  // namespace

TEST(PngDecoder, EveryLayoutDecodesAsTheImageLibraryDoes) {
    struct Layout {
        const char* what;
        int colour, depth;
        bool interlaced, key;
    };
    const Layout layouts[] = {
        {"RGBA 8", PNG_COLOR_TYPE_RGBA, 8, false, false},
        {"RGBA 16, interlaced", PNG_COLOR_TYPE_RGBA, 16, true, false},
        {"RGB 8", PNG_COLOR_TYPE_RGB, 8, false, false},
        {"RGB 8 with a transparent colour", PNG_COLOR_TYPE_RGB, 8, false, true},
        {"grey 1", PNG_COLOR_TYPE_GRAY, 1, false, false},
        {"grey 4", PNG_COLOR_TYPE_GRAY, 4, false, false},
        {"grey 16", PNG_COLOR_TYPE_GRAY, 16, false, false},
        {"grey and alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, true, false},
        {"palette 4", PNG_COLOR_TYPE_PALETTE, 4, false, false},
        {"palette 8 with transparent entries", PNG_COLOR_TYPE_PALETTE, 8, false, true},
    };
    // The odd size puts row ends inside a byte for the shallow layouts (37 four-bit samples are
    // 18.5 bytes) and gives Adam7 passes of uneven width.
    for (const Layout& l : layouts) expectSameAsImageLibrary(writePng(37, 23, l.colour, l.depth, l.interlaced, l.key), l.what);
}

// SDL_image gives odd colours for a grey picture with a transparent grey;
// the file's own greys are what counts.
TEST(PngDecoder, AGreyPicturesTransparentGreyIsTransparentAndTheRestItsGrey) {
    auto file = writePng(37, 23, PNG_COLOR_TYPE_GRAY, 8, false, true);
    auto decoded = decodePng(file, 1 << 20);
    ASSERT_TRUE(decoded);
    int keyed = 0;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) {
            // This repeats the pattern of writePng, where at 8 bits of grey the byte index is x.
            // The two formulas must change together.
            uint32_t grey = uint32_t((x * 7 + y * 13) % 251), p = decoded->pixels[size_t(y) * 37 + x];
            // Pixel (36, 0) shows the case: 36 * 7 = 252, and 252 % 251 = 1, so 0x00010101 is
            // expected there. The colour stays in place and only the alpha drops to zero.
            uint32_t alpha = grey == 1 ? 0 : 0xFF;  // the transparent grey is 1
            keyed += grey == 1;
            ASSERT_EQ(p, alpha << 24 | grey << 16 | grey << 8 | grey) << x << ", " << y;
        }
    // Without a single keyed pixel the test would say nothing about transparency.
    EXPECT_GT(keyed, 0);
}

TEST(PngDecoder, TheShippedPicturesDecodeAsTheImageLibraryDoes) {
    int seen = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(TUMLET_DATA_DIR)) {
        if (e.path().extension() != ".png") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        expectSameAsImageLibrary(file, e.path().string());
        ++seen;
    }
    // A wrong or empty data directory would otherwise pass without comparing anything.
    EXPECT_GT(seen, 0);
}

TEST(PngDecoder, DamagedTruncatedOversizedAndForeignFilesGiveNothing) {
    auto good = writePng(16, 16, PNG_COLOR_TYPE_RGBA, 8, false, false);
    // The undamaged file must decode first; otherwise the refusals below could have some other
    // cause.
    ASSERT_TRUE(decodePng(good, 1 << 20));
    auto truncated = std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2));
    auto damaged = good;
    // The signature and the header chunk fill the first 33 bytes and stay whole, as do the last
    // 20, so the reader gets past the start and meets the damage further in.
    for (size_t i = 60; i < damaged.size() - 20; i += 7) damaged[i] ^= 0x5A;
    const std::vector<uint8_t> foreign = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0};
    EXPECT_FALSE(decodePng(truncated, 1 << 20));
    EXPECT_FALSE(decodePng(damaged, 1 << 20));
    EXPECT_FALSE(decodePng(foreign, 1 << 20));
    // The picture has 16 * 16 = 256 pixels, one more than this limit.
    EXPECT_FALSE(decodePng(good, 255)) << "more pixels than allowed";
    EXPECT_FALSE(decodePng({}, 1 << 20));
}
