#pragma once
#include <functional>
#include <cstdint>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Object.hpp"
#include "platform/draw/Geom.hpp"

namespace platform::draw {

// What BitmapData::draw takes: the display objects of the classic tree and
// of the GPU layers. Drawing one into pixels needs the scene renderer, so
// that draw() is built with the renderer.
class IBitmapDrawable {
public:
    virtual ~IBitmapDrawable() = default;
};

// Pixels on the CPU, 0xAARRGGBB with straight (not premultiplied) alpha.
// Every change raises version(), which is how renderers know to upload again.
// Shared by reference, so it can travel in a Value.
//
// A clone shares its source's pixels until one of the two writes (the
// writer copies them then), and a picture read with fromEncoded() decodes
// on its first pixel access: a game holds many pictures and shows a few at
// a time. decodeSoon() starts that decoding on a worker thread, so that a
// picture about to be shown is ready by then. Apart from that decoding,
// this class is for one thread at a time.
class BitmapData : public virtual base::Object {
public:
    // The largest bitmap: 16384 pixels a side, 64 M pixels in all.
    static constexpr int MAX_SIDE = 16384;
    static constexpr int64_t MAX_PIXELS = 64LL * 1024 * 1024;

    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData() override = default;
    std::string qualifiedClassName() const override { return "platform.display::BitmapData"; }
    // A copy would share the id that renderers key their textures on; clone() makes a new one.
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }
    bool disposed() const { return disposed_; }
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }
    // Changes of every bitmap's pixels so far (any thread): a frame drawn
    // after the last one shows them all.
    static uint64_t changeCount();
    // Whether every pixel is fully opaque (kept until the pixels change).
    bool opaque() const;

    uint32_t getPixel32(int x, int y) const;
    uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel32(int x, int y, uint32_t argb);
    void setPixel(int x, int y, uint32_t rgb) { setPixel32(x, y, 0xFF000000u | rgb); }
    void fillRect(const Rectangle& r, uint32_t argb);
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destPoint);
    void colorTransform(const Rectangle& r, const ColorTransform& ct);
    std::shared_ptr<BitmapData> clone() const;

    // Draws a display object (its own transform ignored) through `matrix`.
    void draw(IBitmapDrawable& source, const Matrix& matrix = {}, const ColorTransform* ct = nullptr,
              bool smoothing = false);
    // Draws another bitmap through `matrix`.
    void draw(const std::shared_ptr<BitmapData>& source, const Matrix& matrix = {},
              const ColorTransform* ct = nullptr, bool smoothing = false);
    // Releases the pixels; the object stays, 0 × 0.
    void dispose();

    // Raw access; call touch() after writing. The writable pointer may be
    // kept (a renderer draws through it), so clones made after it was given
    // out copy the pixels instead of sharing them.
    uint32_t* data();
    const uint32_t* data() const { return read().data(); }
    void touch() { changed(); }

    // PNG files; failures give false / null.
    bool savePng(const std::string& path) const;
    // A PNG, JPEG, GIF or BMP file decoded now; null for anything else, for
    // a header that declares a picture beyond the limits (checked before any
    // decoder runs, image::readPictureHeader) or a file that does not decode.
    static std::shared_ptr<BitmapData> loadImage(const std::string& path);
    static std::shared_ptr<BitmapData> decodeImage(const std::vector<uint8_t>& bytes);
    // A PNG file whose structure (signature, header, every chunk's checksum,
    // the end) has been checked, decoded on first use. Null, with *error
    // set, for a file that fails the check. JPEG, GIF and BMP files are
    // decoded now, after the same header check as decodeImage.
    // Should the pixels themselves still fail to decode, the bitmap stays
    // transparent at the header's size and a trace says so.
    static std::shared_ptr<BitmapData> fromEncoded(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                                   std::string* error = nullptr);
    // A bitmap over these pixels (width × height of them, 0xAARRGGBB), taken
    // as they are; null when their count is not that size or the size is
    // beyond the limits.
    static std::shared_ptr<BitmapData> adopt(int width, int height, std::vector<uint32_t> argb);
    // Runs `job` on one of the threads that decode pictures (taken in turn):
    // jobs that decode whole pictures run side by side there.
    static void onDecodingThread(std::function<void()> job);
    // Whether the pixels are still to be decoded.
    bool pending() const { return pixels_->pending.load(std::memory_order_acquire); }
    // Decodes pending pixels now, on this thread (waiting for a decoding
    // under way); false when they did not decode, and the picture stays
    // transparent. A worker checks a whole file this way before it is used.
    bool decodeNow() const;
    // Starts decoding pending pixels on a worker thread (nothing otherwise).
    void decodeSoon() const;

private:
    struct Pixels {
        std::vector<uint32_t> argb;
        // A picture file still to decode into argb, once, on whichever
        // thread asks first (the others wait for it).
        std::shared_ptr<const std::vector<uint8_t>> encoded;
        std::atomic<bool> pending{false};
        std::once_flag decoding;
        bool handedOut = false;  // a writable pointer to argb was given out
        bool failed = false;     // the file's pixels did not decode
        int width = 0, height = 0;
        void decode();
    };
    BitmapData(int width, int height, std::shared_ptr<Pixels> pixels);
    const std::vector<uint32_t>& read() const;
    std::vector<uint32_t>& write();
    void changed();
    int width_;
    int height_;
    bool transparent_;
    bool disposed_ = false;
    uint64_t id_;
    uint64_t version_ = 1;
    mutable uint64_t opaqueVersion_ = 0;  // the version opaque_ answers for
    mutable bool opaque_ = false;
    std::shared_ptr<Pixels> pixels_;  // shared with clones until written
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace platform::draw
