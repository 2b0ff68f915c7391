#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform::image {

enum class PictureFormat { Png, Jpeg, Gif, Bmp };

const char* toString(PictureFormat f);

// What a picture file's header declares, read without decoding anything.
struct PictureHeader {
    PictureFormat format;
    int width = 0;
    int height = 0;
};

// Reads the format and the declared size of a PNG, JPEG, GIF or BMP file:
// PNG's IHDR, JPEG's first frame header (SOFn, before any scan), GIF's
// logical screen with every image inside it (each walked to the trailer
// or the end of the file; an LZW code size outside 2–8 is refused), BMP's
// info header. Null, with *why set, for anything else, a header that is
// cut short or inconsistent, a size of 0, or a size beyond `maxSide` a side
// or `maxPixels` in all. Decoders are handed only files that pass, so a
// few header bytes can never make them allocate beyond the limits.
std::optional<PictureHeader> readPictureHeader(std::span<const uint8_t> bytes, int maxSide, int64_t maxPixels,
                                               std::string* why = nullptr);

}  // namespace platform::image
