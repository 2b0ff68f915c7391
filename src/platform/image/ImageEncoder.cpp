/*
 * Encodes a Picture as a JPEG or PNG file held in memory. Both encoders first check the picture,
 * then have unpack spread its packed pixels into bytes for the library. The JPEG path runs libjpeg
 * in a function of its own, because its errors come back by longjmp; the PNG path uses libpng's
 * simplified interface, which reports errors by return value.
 */
#include "platform/image/ImageEncoder.hpp"

#include <png.h>
// jpeglib.h needs size_t and FILE declared first.
#include <cstdio>
#include <cstdlib>
#include <csetjmp>
#include <jpeglib.h>

#include <algorithm>

namespace platform::image {
namespace {

struct JpegError {
    // Must stay the first member: libjpeg knows only this part, and onJpegError casts its address
    // back to the whole struct.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg requires that this handler does not return, and its default one would end the process.
[[noreturn]] void onJpegError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

void onJpegMessage(j_common_ptr) {}  // warnings are not printed

// The pixels as bytes in memory order R, G, B and, withAlpha, A.
std::vector<uint8_t> unpack(const Picture& picture, bool withAlpha) {
    const size_t channels = withAlpha ? 4 : 3;
    std::vector<uint8_t> out(picture.pixels.size() * channels);
    uint8_t* o = out.data();
    // Shifts make the result independent of the machine's byte order: 0x80FF4020 becomes FF 40 20,
    // then 80 with alpha.
    for (uint32_t p : picture.pixels) {
        o[0] = static_cast<uint8_t>(p >> 16);
        o[1] = static_cast<uint8_t>(p >> 8);
        o[2] = static_cast<uint8_t>(p);
        if (withAlpha) o[3] = static_cast<uint8_t>(p >> 24);
        o += channels;
    }
    return out;
}

// Only plain data lives in this frame, so leaving it by longjmp is safe.
bool compressJpeg(const uint8_t* rgb, int width, int height, int quality, unsigned char** out,
                  unsigned long* outSize) {
    jpeg_compress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = onJpegError;
    err.mgr.output_message = onJpegMessage;
    // Returns 0 when set up, and 1 when onJpegError jumps back here.
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, out, outSize);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first. They also choose a quality, so
    // ours has to follow.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const size_t stride = static_cast<size_t>(width) * 3;
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg takes non-const rows but only reads them. Each write advances next_scanline,
        // which ends the loop.
        JSAMPROW row = const_cast<JSAMPROW>(rgb + cinfo.next_scanline * stride);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> encodeJPEG(const Picture& picture, int quality) {
    // 65500 is the longest side libjpeg accepts.
    if (!picture.valid() || picture.width > 65500 || picture.height > 65500) return std::nullopt;
    quality = std::clamp(quality, 1, 100);
    std::vector<uint8_t> rgb = unpack(picture, false);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool ok = compressJpeg(rgb.data(), picture.width, picture.height, quality, &buffer, &size);
    std::optional<std::vector<uint8_t>> result;
    if (ok && buffer) result.emplace(buffer, buffer + size);
    // The buffer comes from libjpeg's malloc, so it is released with free, after its bytes were
    // copied; null is harmless.
    std::free(buffer);
    return result;
}

std::optional<std::vector<uint8_t>> encodePNG(const Picture& picture) {
    if (!picture.valid()) return std::nullopt;
    std::vector<uint8_t> rgba = unpack(picture, true);
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(picture.width);
    img.height = static_cast<png_uint_32>(picture.height);
    img.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // A null buffer makes this call only work out the size; the second call writes the file. Row
    // stride 0 means the rows are tightly packed.
    if (!png_image_write_to_memory(&img, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
        png_image_free(&img);
        return std::nullopt;
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&img, out.data(), &size, 0, rgba.data(), 0, nullptr)) {
        png_image_free(&img);
        return std::nullopt;
    }
    // The second call stores the number of bytes it really wrote in size.
    out.resize(size);
    return out;
}

}  // namespace platform::image
