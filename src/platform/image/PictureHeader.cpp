/*
 * Finds a picture file's format and declared size without decoding pixels. readPictureHeader picks
 * the format from the leading signature bytes and hands the file to that format's reader, which
 * checks lengths before it reads fields. Readers give back a 64-bit size or refuse with a reason;
 * the shared tests for zero and oversized pictures come afterwards, in one place.
 */
#include "platform/image/PictureHeader.hpp"

#include <cstring>

namespace platform::image {

namespace {

// These four readers check no bounds; the caller must know the bytes are there. Widening before
// the shift keeps a high top byte out of the sign bit.
uint32_t be16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint32_t le16(const uint8_t* p) { return uint32_t(p[1]) << 8 | p[0]; }
uint32_t le32(const uint8_t* p) { return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]; }

// 64 bits hold the full range of a PNG's unsigned fields and the negated height of a BMP.
struct Size {
    int64_t width = 0, height = 0;
};
using Result = std::optional<Size>;

Result refuse(std::string* why, const std::string& text) {
    if (why) *why = text;
    return std::nullopt;
}

Result readPng(std::span<const uint8_t> b, std::string* why) {
    // 24 bytes cover the 8-byte signature, the chunk's length and type, and the width and height
    // at 16 and 20.
    if (b.size() < 24) return refuse(why, "the PNG header is cut short");
    if (be32(&b[8]) != 13 || std::memcmp(&b[12], "IHDR", 4) != 0) return refuse(why, "the PNG does not begin with IHDR");
    return Size{be32(&b[16]), be32(&b[20])};
}

// A frame header (SOF0–SOF15 but DHT, JPG and DAC) gives the size; markers
// are walked by their lengths until one comes.
Result readJpeg(std::span<const uint8_t> b, std::string* why) {
    // Begins after the two-byte start marker that the caller has matched.
    size_t at = 2, n = b.size();
    while (at < n) {
        if (b[at] != 0xFF) return refuse(why, "the JPEG has no marker where one belongs");
        while (at < n && b[at] == 0xFF) ++at;  // fill bytes
        if (at >= n) break;
        uint8_t m = b[at++];
        if (m == 0xD8 || m == 0x01 || (m >= 0xD0 && m <= 0xD7)) continue;  // markers without a segment
        if (m == 0xD9) return refuse(why, "the JPEG ends before its frame header");
        if (m == 0xDA) return refuse(why, "the JPEG has a scan before its frame header");
        if (at + 2 > n) break;
        // The length counts its own two bytes but not the marker, so adding it to the position of
        // the length field lands on the next marker. Less than 2 would not even cover the field
        // itself.
        uint32_t length = be16(&b[at]);
        if (length < 2) return refuse(why, "a JPEG segment is shorter than its own length");
        bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (frame) {
            // After the length come one byte of precision, two of height and two of width, hence
            // the 7 bytes needed and the height before the width.
            if (length < 8 || at + 7 > n) break;
            return Size{be16(&b[at + 5]), be16(&b[at + 3])};
        }
        at += length;
    }
    return refuse(why, "the JPEG is cut short before its frame header");
}

// Skips a run of GIF sub-blocks; false when the file ends inside it.
bool skipSubBlocks(std::span<const uint8_t> b, size_t& at) {
    // The bytes 03 a b c 00 are one block of three and the terminator, leaving the position 5
    // further on. A size that reaches past the end is caught by the loop's condition, not by a
    // read.
    while (at < b.size()) {
        uint8_t size = b[at++];
        if (size == 0) return true;
        at += size;
    }
    return false;
}

// The logical screen is the size; every image of the file must lie inside
// it (the decoder makes each image at its own size).
Result readGif(std::span<const uint8_t> b, std::string* why) {
    // Six bytes of signature, then width, height, flags and two more bytes make 13.
    if (b.size() < 13) return refuse(why, "the GIF header is cut short");
    Size screen{le16(&b[6]), le16(&b[8])};
    // The caller refuses a zero size with its own message, so the blocks need not be walked.
    if (screen.width == 0 || screen.height == 0) return screen;
    uint8_t flags = b[10];
    size_t at = 13;
    // The low three bits give the table's length as a power of two: 7 means 256 colours of 3
    // bytes, so 768 bytes are skipped.
    if (flags & 0x80) at += size_t(3) << ((flags & 7) + 1);
    int images = 0;
    while (at < b.size()) {
        uint8_t block = b[at++];
        if (block == 0x3B) break;  // the trailer
        if (block == 0x21) {       // an extension: its label, then sub-blocks
            ++at;
            // Running out of data ends the walk but is no refusal in itself; the count of images
            // decides after the loop.
            if (!skipSubBlocks(b, at)) break;
            continue;
        }
        if (block != 0x2C) return refuse(why, "the GIF has a block of unknown type");
        if (at + 9 > b.size()) break;
        uint32_t left = le16(&b[at]), top = le16(&b[at + 2]), w = le16(&b[at + 4]), h = le16(&b[at + 6]);
        uint8_t imageFlags = b[at + 8];
        at += 9;
        if (w == 0 || h == 0) return refuse(why, "a GIF image of no size is refused");
        // Added in 64 bits. An image at left 90 and 20 wide does not fit a screen 100 wide.
        if (int64_t(left) + w > screen.width || int64_t(top) + h > screen.height)
            return refuse(why, "a GIF image outside its screen is refused");
        if (imageFlags & 0x80) at += size_t(3) << ((imageFlags & 7) + 1);
        if (at >= b.size()) break;
        uint8_t codeSize = b[at++];
        if (codeSize < 2 || codeSize > 8) return refuse(why, "a GIF image's code size is out of range");
        // Counted before its data is skipped, so a file cut short inside the first image's data
        // still passes here.
        ++images;
        if (!skipSubBlocks(b, at)) break;
    }
    if (images == 0) return refuse(why, "the GIF has no image");
    return screen;
}

Result readBmp(std::span<const uint8_t> b, std::string* why) {
    // The file header takes 14 bytes and the info header starts with its own size. 26 bytes are
    // enough for the core header's 16-bit fields.
    if (b.size() < 26) return refuse(why, "the BMP header is cut short");
    uint32_t infoSize = le32(&b[14]);
    if (infoSize == 12) return Size{le16(&b[18]), le16(&b[20])};  // the old core header
    if (infoSize < 40 || b.size() < 30) return refuse(why, "the BMP has an unknown info header");
    // The cast restores the sign. Negating in 64 bits also works for -2147483648, which has no
    // positive 32-bit counterpart.
    int64_t w = int32_t(le32(&b[18])), h = int32_t(le32(&b[22]));
    if (w < 0) return refuse(why, "a BMP of negative width is refused");
    return Size{w, h < 0 ? -h : h};  // a negative height is a picture stored top down
}

}  // namespace

const char* toString(PictureFormat f) {
    switch (f) {
        case PictureFormat::Png: return "PNG";
        case PictureFormat::Jpeg: return "JPEG";
        case PictureFormat::Gif: return "GIF";
        case PictureFormat::Bmp: return "BMP";
    }
    return "?";
}

std::optional<PictureHeader> readPictureHeader(std::span<const uint8_t> b, int maxSide, int64_t maxPixels,
                                               std::string* why) {
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PictureFormat format;
    Result size;
    if (b.size() >= 8 && std::memcmp(b.data(), png, 8) == 0) {
        format = PictureFormat::Png;
        size = readPng(b, why);
    } else if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) {
        format = PictureFormat::Jpeg;
        size = readJpeg(b, why);
    } else if (b.size() >= 6 && (std::memcmp(b.data(), "GIF87a", 6) == 0 || std::memcmp(b.data(), "GIF89a", 6) == 0)) {
        format = PictureFormat::Gif;
        size = readGif(b, why);
    } else if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') {
        format = PictureFormat::Bmp;
        size = readBmp(b, why);
    } else {
        refuse(why, "the file is no picture (PNG, JPEG, GIF or BMP)");
        return std::nullopt;
    }
    // The reader has already stored its reason in why.
    if (!size) return std::nullopt;
    if (size->width <= 0 || size->height <= 0) {
        refuse(why, std::string("a ") + toString(format) + " picture of no size is refused");
        return std::nullopt;
    }
    // The sides are tested first, so the product is taken only when both fit an int and cannot
    // overflow 64 bits. Passing also makes the casts to int below lossless.
    if (size->width > maxSide || size->height > maxSide || size->width * size->height > maxPixels) {
        refuse(why, std::string("a ") + toString(format) + " picture of " + std::to_string(size->width) + " x " +
                        std::to_string(size->height) + " is refused");
        return std::nullopt;
    }
    return PictureHeader{format, int(size->width), int(size->height)};
}

}  // namespace platform::image
