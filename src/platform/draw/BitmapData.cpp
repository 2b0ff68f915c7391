#include "platform/draw/BitmapData.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>

#include <cstring>

#include "platform/base/Trace.hpp"
#include "platform/draw/Filters.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/image/ImageEncoder.hpp"

namespace platform::draw {

namespace {
std::atomic<uint64_t> nextBitmapId{1};

BitmapDataPtr fromSurface(SDL_Surface* loaded) {
    if (!loaded) return nullptr;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!conv) return nullptr;
    auto bd = std::make_shared<BitmapData>(conv->w, conv->h, true, 0);
    SDL_LockSurface(conv);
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
    if (!transparent_) fillColor |= 0xFF000000u;
    pixels_.assign(size_t(width_) * size_t(height_), fillColor);
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[size_t(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (!transparent_) argb |= 0xFF000000u;
    pixels_[size_t(y) * width_ + x] = argb;
    ++version_;
}

void BitmapData::fillRect(const Rectangle& r, uint32_t argb) {
    if (!transparent_) argb |= 0xFF000000u;
    int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
    int x1 = std::min(width_, int(std::floor(r.right()))), y1 = std::min(height_, int(std::floor(r.bottom())));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) pixels_[size_t(y) * width_ + x] = argb;
    ++version_;
}

void BitmapData::copyPixels(const BitmapData& src, const Rectangle& sr, Point dp) {
    int sx0 = int(sr.x), sy0 = int(sr.y), w = int(sr.width), h = int(sr.height);
    int dx0 = int(dp.x), dy0 = int(dp.y);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            int sx = sx0 + i, sy = sy0 + j, dx = dx0 + i, dy = dy0 + j;
            if (sx < 0 || sy < 0 || sx >= src.width_ || sy >= src.height_) continue;
            if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
            uint32_t p = src.pixels_[size_t(sy) * src.width_ + sx];
            pixels_[size_t(dy) * width_ + dx] = transparent_ ? p : (p | 0xFF000000u);
        }
    ++version_;
}

void BitmapData::colorTransform(const Rectangle& r, const ColorTransform& ct) {
    int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
    int x1 = std::min(width_, int(r.right())), y1 = std::min(height_, int(r.bottom()));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            uint32_t& p = pixels_[size_t(y) * width_ + x];
            p = applyColorTransform(ct, p);
            if (!transparent_) p |= 0xFF000000u;
        }
    ++version_;
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    auto c = std::make_shared<BitmapData>(width_, height_, transparent_, 0);
    c->pixels_ = pixels_;
    return c;
}

void BitmapData::dispose() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    width_ = height_ = 0;
    disposed_ = true;
    ++version_;
}

bool BitmapData::savePng(const std::string& path) const {
    if (width_ <= 0 || height_ <= 0) return false;
    auto png = image::encodePNG(image::Picture{width_, height_, pixels_});
    return png && fs::writeFile(path, *png);
}

std::shared_ptr<BitmapData> BitmapData::loadImage(const std::string& path) { return fromSurface(IMG_Load(path.c_str())); }

std::shared_ptr<BitmapData> BitmapData::decodeImage(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return nullptr;
    return fromSurface(IMG_Load_RW(rw, 1));
}

}  // namespace platform::draw
