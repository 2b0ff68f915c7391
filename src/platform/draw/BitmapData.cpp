/*
 * Holds ARGB pixels that clones can share and that a PNG can fill in later. Readers go through
 * read(), which finishes a pending decode, and writers through write(), which also gives the
 * bitmap its own copy when someone else holds the pixels; changed() then raises the version.
 * Picture files arrive in two ways: loadImage and decodeImage decode at once, while fromEncoded
 * only checks a PNG's chunks and keeps its bytes for Pixels::decode. That decode runs once, on the
 * first reader's thread or on a pool thread started by decodeSoon.
 */
#include "platform/draw/BitmapData.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>

#include <cstring>
#include <thread>

#include "platform/base/Trace.hpp"
#include "platform/draw/Filters.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/image/ImageEncoder.hpp"
#include "platform/image/PngDecoder.hpp"
#include "platform/image/GifDecoder.hpp"
#include "platform/image/PictureHeader.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/thread/WorkQueue.hpp"

namespace platform::draw {

namespace {
// Atomic, so bitmaps made on different threads still get different ids.
std::atomic<uint64_t> nextBitmapId{1};
std::atomic<uint64_t> pixelChanges{0};

// The threads that decode pictures ahead of their first use.
thread::WorkPool& decoders() {
    static thread::WorkPool pool;
    return pool;
}

// Each byte is widened before its shift; as a plain int, a first byte of 0x80 or more would run
// into the sign bit.
uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Walks a PNG file's chunks: the signature, IHDR first, every chunk whole
// and with its checksum, IDAT present, IEND last. Gives the header's size.
bool checkPng(const std::vector<uint8_t>& b, int& width, int& height, std::string& why) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 8 || std::memcmp(b.data(), signature, 8) != 0) return why = "no PNG signature", false;
    size_t at = 8;
    bool header = false, data = false;
    // A chunk is length, type, data and checksum: 12 bytes besides its data, which must be there
    // before any of them is read.
    while (at + 12 <= b.size()) {
        uint32_t length = be32(&b[at]);
        // Subtracting cannot wrap here, since the loop has established at + 12 <= b.size(). It
        // also keeps the checksum read below inside the buffer.
        if (length > b.size() - at - 12) return why = "a chunk runs past the end of the file", false;
        const uint8_t* type = &b[at + 4];
        // The checksum covers the type and the data but not the length field, hence length + 4
        // bytes from type.
        uint32_t crc = uint32_t(crc32(0L, type, uInt(length + 4)));
        if (crc != be32(&b[at + 8 + length])) return why = "a chunk's checksum does not match", false;
        if (!header) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return why = "the file does not begin with IHDR", false;
            uint32_t w = be32(type + 4), h = be32(type + 8);
            // Compared while still unsigned: 0xFFFFFFFF is refused as too large instead of turning
            // into -1 in the int.
            if (w == 0 || h == 0 || w > uint32_t(BitmapData::MAX_SIDE) || h > uint32_t(BitmapData::MAX_SIDE) ||
                int64_t(w) * h > BitmapData::MAX_PIXELS)
                return why = "a picture of " + std::to_string(w) + " x " + std::to_string(h) + " is refused", false;
            width = int(w);
            height = int(h);
            header = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            data = true;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            if (!data) return why = "the file has no image data", false;
            return true;
        }
        at += 12 + size_t(length);
    }
    return why = "the file ends before IEND", false;
}

// Takes over the surface and frees it on every path. A null one gives null, so a failed load can
// be passed straight in.
BitmapDataPtr fromSurface(SDL_Surface* loaded) {
    if (!loaded) return nullptr;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!conv) return nullptr;
    auto bd = std::make_shared<BitmapData>(conv->w, conv->h, true, 0);
    // The constructor reports a refused size only by becoming 0 x 0, so comparing sizes is how it
    // is noticed.
    if (bd->width() != conv->w || bd->height() != conv->h) {  // refused: beyond the limits
        SDL_FreeSurface(conv);
        return nullptr;
    }
    SDL_LockSurface(conv);
    // Copied row by row because a surface's pitch may be larger than width * 4.
    for (int y = 0; y < conv->h; ++y)
        std::memcpy(bd->data() + size_t(y) * conv->w, static_cast<uint8_t*>(conv->pixels) + size_t(y) * conv->pitch,
                    size_t(conv->w) * 4);
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    bd->touch();
    return bd;
}
}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : width_(std::max(0, width)), height_(std::max(0, height)), transparent_(transparent), id_(nextBitmapId++) {
    // Sizes often come from files; one beyond the limits gives an empty
    // bitmap instead of an allocation that cannot succeed.
    if (width_ > MAX_SIDE || height_ > MAX_SIDE || int64_t(width_) * height_ > MAX_PIXELS) {
        base::trace("[BitmapData] refused a bitmap of " + std::to_string(width) + " x " + std::to_string(height));
        width_ = height_ = 0;
    }
    // An opaque bitmap stores full alpha in its pixels, so 0x00112233 is kept as 0xFF112233. The
    // pixel setters below keep to the same rule.
    if (!transparent_) fillColor |= 0xFF000000u;
    pixels_ = std::make_shared<Pixels>();
    pixels_->argb.assign(size_t(width_) * size_t(height_), fillColor);
    pixels_->width = width_;
    pixels_->height = height_;
}

// Checks nothing: callers pass a size already within the limits and pixels that match it. It sets
// transparent_ to true, which clone() corrects afterwards.
BitmapData::BitmapData(int width, int height, std::shared_ptr<Pixels> pixels)
    : width_(width), height_(height), transparent_(true), id_(nextBitmapId++), pixels_(std::move(pixels)) {}

// The first caller decodes and any other waits in call_once, so on return argb is filled, whoever
// did the work.
void BitmapData::Pixels::decode() {
    std::call_once(decoding, [this] {
        // Moved into a local so that the file's bytes can be released once this decode ends, even
        // though the pixels live on.
        auto file = std::move(encoded);
        encoded = nullptr;
        // Straight into these pixels: no picture in between.
        auto decoded = file ? image::decodePng(*file, MAX_PIXELS) : std::nullopt;
        // Bitmaps over these pixels index argb by the header's size, so a picture of another size
        // counts as failed. The fallback fills argb to that same size.
        if (decoded && decoded->width == width && decoded->height == height) {
            argb = std::move(decoded->pixels);
        } else {
            argb.assign(size_t(width) * size_t(height), 0);
            failed = true;
            std::string why = "[BitmapData] a " + std::to_string(width) + " x " + std::to_string(height) +
                              " picture could not be decoded; it stays transparent";
            // Said on the loop: this may run on a decoding thread.
            loop::EventLoop::instance().post([why] { base::trace(why); });
        }
        // Stored last, with release: a thread whose acquire load sees false also sees the finished
        // argb and failed.
        pending.store(false, std::memory_order_release);
    });
}

bool BitmapData::decodeNow() const {
    if (pixels_->pending.load(std::memory_order_acquire)) pixels_->decode();
    return !pixels_->failed;
}

const std::vector<uint32_t>& BitmapData::read() const {
    if (pixels_->pending.load(std::memory_order_acquire)) pixels_->decode();
    return pixels_->argb;
}

void BitmapData::onDecodingThread(std::function<void()> job) {
    decoders().push(std::move(job));
}

void BitmapData::decodeSoon() const {
    if (!pending()) return;
    // The job holds the pixels, not the bitmap, which may be gone before it runs. Until the job is
    // released it counts as a holder, so a write() meanwhile copies.
    onDecodingThread([pixels = pixels_] {
        pixels->decode();
        SDL_TLSCleanup();  // the decoder's error text lives in thread storage
    });
}

std::shared_ptr<BitmapData> BitmapData::adopt(int width, int height, std::vector<uint32_t> argb) {
    // The 64-bit product keeps the area test from overflowing, and the count must match exactly
    // because pixels are later indexed by y * width + x.
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE || int64_t(width) * height > MAX_PIXELS ||
        argb.size() != size_t(width) * size_t(height))
        return nullptr;
    auto pixels = std::make_shared<Pixels>();
    pixels->width = width;
    pixels->height = height;
    pixels->argb = std::move(argb);
    std::shared_ptr<BitmapData> bd(new BitmapData(width, height, std::move(pixels)));
    bd->changed();  // new pixels, as every picture decoded now
    return bd;
}

// Decodes first, so that a copy is made from real pixels. With other holders the bitmap moves to
// its own Pixels and they keep the old ones; a sole holder writes in place.
std::vector<uint32_t>& BitmapData::write() {
    read();
    if (pixels_.use_count() > 1) {
        auto own = std::make_shared<Pixels>();
        own->argb = pixels_->argb;
        own->width = width_;
        own->height = height_;
        pixels_ = std::move(own);
    }
    return pixels_->argb;
}

uint32_t* BitmapData::data() {
    auto& pixels = write();
    // Set after write(), which may have replaced pixels_: the flag belongs on the pixels whose
    // pointer is returned.
    pixels_->handedOut = true;
    return pixels.data();
}

// version_ is a plain member of one bitmap; the total is atomic because bitmaps on several threads
// add to it.
void BitmapData::changed() {
    ++version_;
    pixelChanges.fetch_add(1, std::memory_order_relaxed);
}

uint64_t BitmapData::changeCount() { return pixelChanges.load(std::memory_order_relaxed); }

bool BitmapData::opaque() const {
    // version_ starts at 1 and opaqueVersion_ at 0, so the first call computes the answer.
    if (opaqueVersion_ != version_) {
        const auto& pixels = read();
        // Alpha is the top byte, so p >= 0xFF000000 holds just for alpha 255. A bitmap without
        // pixels counts as opaque.
        opaque_ = !transparent_ || std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p >= 0xFF000000u; });
        opaqueVersion_ = version_;
    }
    return opaque_;
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return read()[size_t(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (!transparent_) argb |= 0xFF000000u;
    write()[size_t(y) * width_ + x] = argb;
    changed();
}

void BitmapData::fillRect(const Rectangle& r, uint32_t argb) {
    if (!transparent_) argb |= 0xFF000000u;
    // Both edges are rounded down and the right and bottom ones are excluded: from 1.5 to 3.5
    // fills columns 1 and 2.
    int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
    int x1 = std::min(width_, int(std::floor(r.right()))), y1 = std::min(height_, int(std::floor(r.bottom())));
    // Nothing to fill still raises the version, but leaves shared or pending pixels alone.
    if (x0 >= x1 || y0 >= y1) return changed();
    auto& pixels = write();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) pixels[size_t(y) * width_ + x] = argb;
    changed();
}

void BitmapData::copyPixels(const BitmapData& src, const Rectangle& sr, Point dp) {
    int sx0 = int(sr.x), sy0 = int(sr.y), w = int(sr.width), h = int(sr.height);
    int dx0 = int(dp.x), dy0 = int(dp.y);
    // Holding the pixels also makes write() copy when src is this bitmap. Overlapping areas then
    // read the old pixels, not ones just written.
    const auto keep = src.pixels_;  // `in` stays valid when writing gives this bitmap pixels of its own
    const auto& in = src.read();
    auto& out = write();
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            int sx = sx0 + i, sy = sy0 + j, dx = dx0 + i, dy = dy0 + j;
            // Source and target are clipped pixel by pixel, so a rectangle may hang over either
            // bitmap and the rest still lands in place.
            if (sx < 0 || sy < 0 || sx >= src.width_ || sy >= src.height_) continue;
            if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
            uint32_t p = in[size_t(sy) * src.width_ + sx];
            out[size_t(dy) * width_ + dx] = transparent_ ? p : (p | 0xFF000000u);
        }
    changed();
}

void BitmapData::colorTransform(const Rectangle& r, const ColorTransform& ct) {
    int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
    int x1 = std::min(width_, int(r.right())), y1 = std::min(height_, int(r.bottom()));
    auto& pixels = write();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            uint32_t& p = pixels[size_t(y) * width_ + x];
            p = applyColorTransform(ct, p);
            // The transform can lower alpha, so an opaque bitmap gets it back.
            if (!transparent_) p |= 0xFF000000u;
        }
    changed();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    std::shared_ptr<BitmapData> c;
    if (pixels_->handedOut) {  // whoever holds the pointer may write on: the clone gets a copy
        c = std::make_shared<BitmapData>(width_, height_, transparent_, 0);
        // No read() is needed: data() sets handedOut only after write() has finished any pending
        // decode.
        c->pixels_->argb = pixels_->argb;
    } else {
        // Pending pixels are shared too, so one decode serves the source and the clone.
        c.reset(new BitmapData(width_, height_, pixels_));
    }
    c->transparent_ = transparent_;
    return c;
}

void BitmapData::dispose() {
    // New empty pixels instead of clearing the old ones, which clones may still share. pixels_
    // stays non-null, so later reads still work.
    pixels_ = std::make_shared<Pixels>();
    width_ = height_ = 0;
    disposed_ = true;
    changed();
}

bool BitmapData::savePng(const std::string& path) const {
    if (width_ <= 0 || height_ <= 0) return false;
    auto png = image::encodePNG(image::Picture{width_, height_, read()});
    return png && fs::writeFile(path, *png);
}

std::shared_ptr<BitmapData> BitmapData::loadImage(const std::string& path) {
    auto bytes = fs::readFile(path);
    return bytes ? decodeImage(*bytes) : nullptr;
}

namespace {
// Decodes a file whose header declares a PNG, JPEG, GIF or BMP picture
// within the limits; anything else is never handed to a decoder.
BitmapDataPtr decodeChecked(const std::vector<uint8_t>& bytes, std::string* why) {
    // SDL_RWFromConstMem takes the size as an int, hence the upper bound.
    if (bytes.empty() || bytes.size() > size_t(INT32_MAX)) {
        if (why) *why = bytes.empty() ? "the picture file is empty" : "the picture file is too large";
        return nullptr;
    }
    auto header = image::readPictureHeader(bytes, BitmapData::MAX_SIDE, BitmapData::MAX_PIXELS, why);
    if (!header) return nullptr;
    if (header->format == image::PictureFormat::Png) {
        auto picture = image::decodePng(bytes, BitmapData::MAX_PIXELS, why);
        // The limits were checked against the header's size, so the decoded picture has to agree
        // with it.
        if (!picture || picture->width != header->width || picture->height != header->height) {
            if (picture && why) *why = "the picture's size is not its header's";
            return nullptr;
        }
        return BitmapData::adopt(picture->width, picture->height, std::move(picture->pixels));
    }
    if (header->format == image::PictureFormat::Gif) {
        // giflib reads the first image only; SDL_image's reader mishandles
        // damaged data (it frees memory it never allocated).
        auto picture = image::decodeGif(bytes, why);
        if (!picture) return nullptr;
        return BitmapData::adopt(picture->width, picture->height, std::move(picture->pixels));
    }
    // The stream reads from bytes without copying them, which holds because loading ends within
    // this call. The 1 makes IMG_Load_RW close it, also on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return nullptr;
    auto decoded = fromSurface(IMG_Load_RW(rw, 1));
    if (!decoded && why) *why = "the picture could not be decoded";
    return decoded;
}
}  // namespace

std::shared_ptr<BitmapData> BitmapData::decodeImage(const std::vector<uint8_t>& bytes) {
    return decodeChecked(bytes, nullptr);
}

std::shared_ptr<BitmapData> BitmapData::fromEncoded(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                                    std::string* error) {
    if (!bytes || bytes->empty()) {
        if (error) *error = "the picture file is empty";
        return nullptr;
    }
    static const uint8_t png[4] = {0x89, 'P', 'N', 'G'};
    // Four bytes choose the PNG route and checkPng compares all eight, so a file damaged in the
    // last four is reported as a broken PNG.
    if (bytes->size() < 4 || std::memcmp(bytes->data(), png, 4) != 0) {
        std::string why;
        auto decoded = decodeChecked(*bytes, &why);
        if (!decoded && error) *error = why;
        return decoded;
    }
    int width = 0, height = 0;
    std::string why;
    if (!checkPng(*bytes, width, height, why)) {
        if (error) *error = "broken PNG: " + why;
        return nullptr;
    }
    auto pixels = std::make_shared<Pixels>();
    // Keeps a reference to the file instead of a copy; the caller's bytes stay alive until the
    // decode drops them.
    pixels->encoded = std::move(bytes);
    pixels->width = width;
    pixels->height = height;
    // Set before the bitmap exists, so its first read() decodes. The size is already known from
    // the header, and width() needs no decode.
    pixels->pending = true;
    return std::shared_ptr<BitmapData>(new BitmapData(width, height, std::move(pixels)));
}

}  // namespace platform::draw
