/*
 * Decodes an in-memory PNG with libpng directly into a Picture's pixels. decodePng checks the
 * signature, sets up libpng with the callbacks here and marks the jump point; readAll then does
 * the header, the conversions and the rows. One Reader serves both as data source and as the place
 * for an error's text. Each libpng error after the jump point is set returns there, where the
 * structures are destroyed and the reason reported.
 */
#include "platform/image/PngDecoder.hpp"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace platform::image {
namespace {

struct Reader {
    std::span<const uint8_t> bytes;
    size_t at = 0;
    std::string error;
};

void readBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    // Comparing with what is left avoids an overflowing sum. png_error does not return, so the
    // copy never runs short.
    if (n > r->bytes.size() - r->at) png_error(png, "the file ends early");
    std::memcpy(out, r->bytes.data() + r->at, n);
    r->at += n;
}

void onError(png_structp png, png_const_charp message) {
    // The text is copied before the jump, because the message may not outlive the frames that are
    // left.
    if (auto* r = static_cast<Reader*>(png_get_error_ptr(png))) r->error = message ? message : "damaged";
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}  // warnings are not printed

// Everything after the jump point, kept out of the frame that set it, so
// that nothing there lives in a register a failure would lose.
[[gnu::noinline]] void readAll(png_structp png, png_infop info, int64_t maxPixels, Picture& picture,
                               std::vector<png_bytep>& rows) {
    // A jump out of here runs no destructors, so locals must stay plain data; the containers
    // belong to the caller.
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colour, nullptr, nullptr, nullptr);
    // Must come before the buffers are sized, since the header alone decides how much is
    // allocated.
    if (w == 0 || h == 0 || int64_t(w) * int64_t(h) > maxPixels) png_error(png, "the picture's size is refused");
    if (depth == 16) png_set_strip_16(png);
    // Gives each pixel of 1, 2 or 4 bits a byte of its own.
    if (depth < 8) png_set_packing(png);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if constexpr (std::endian::native == std::endian::little) {
        png_set_bgr(png);  // 0xAARRGGBB is B, G, R, A in memory
        // Adds the 0xFF only to rows without an alpha channel; existing alpha is kept.
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
        png_set_swap_alpha(png);
    }
    // Lets png_read_image run all passes of an interlaced file over the same rows.
    png_set_interlace_handling(png);
    // Applies the conversions to the row size, so it has to follow them and precede the check.
    png_read_update_info(png, info);
    // A row of 100 pixels must be 400 bytes; a longer one would be written past its place in the
    // buffer.
    if (png_get_rowbytes(png, info) != size_t(w) * 4) png_error(png, "unexpected row layout");
    picture.width = int(w);
    picture.height = int(h);
    picture.pixels.resize(size_t(w) * size_t(h));
    rows.resize(h);
    // The rows point into pixels, which must not be resized from here on.
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = reinterpret_cast<png_bytep>(picture.pixels.data() + size_t(y) * w);
    png_read_image(png, rows.data());
    // Reads on to the end of the file, so damage after the last row is also refused.
    png_read_end(png, nullptr);
}

}  // namespace

std::optional<Picture> decodePng(std::span<const uint8_t> bytes, int64_t maxPixels, std::string* why) {
    auto refuse = [why](const std::string& text) -> std::optional<Picture> {
        if (why) *why = text;
        return std::nullopt;
    };
    // The test consumes nothing, and the reader starts at 0, so libpng reads the signature again
    // itself.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return refuse("no PNG signature");
    Reader reader{bytes, 0, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, onError, onWarning);
    if (!png) return refuse("the PNG reader could not start");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return refuse("the PNG reader could not start");
    }
    png_set_read_fn(png, &reader, readBytes);
    // Made before the jump point and only read after it: what a failed
    // decode leaves behind is freed here.
    Picture picture;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return refuse("damaged PNG: " + reader.error);
    }
    readAll(png, info, maxPixels, picture, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    return picture;
}

}  // namespace platform::image
