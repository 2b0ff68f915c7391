#include "platform/render/SdlRenderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace platform::render {

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, bool accelerated) {
    if (!window) return nullptr;
    SDL_Renderer* r = nullptr;
    if (accelerated) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return nullptr;
    std::unique_ptr<SdlRenderer> out(new SdlRenderer());
    out->renderer_ = r;
    SDL_RendererInfo info;
    out->name_ = SDL_GetRendererInfo(r, &info) == 0 ? info.name : "sdl";
    out->software_ = out->name_ == "software";
    out->window_ = window;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return out;
}

std::unique_ptr<SdlRenderer> SdlRenderer::forBitmap(draw::BitmapData& t) {
    draw::BitmapData* target = &t;
    if (target->width() <= 0 || target->height() <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(target->data(), target->width(), target->height(), 32,
                                                        target->width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> out(new SdlRenderer());
    out->renderer_ = r;
    out->surface_ = s;
    out->target_ = target;
    out->name_ = "software";
    out->software_ = true;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return out;
}

SdlRenderer::~SdlRenderer() {
    batchOpen_ = false;
    for (auto& [id, c] : cache_) SDL_DestroyTexture(c.texture);
    for (auto& [key, st] : stretched_) SDL_FreeSurface(st.surface);
    for (auto& [id, w] : wrapped_) SDL_FreeSurface(w.surface);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

int SdlRenderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderer::flush() {
    if (!batchOpen_) return;
    batchOpen_ = false;
    int n = int(batchVertices_.size() / sizeof(SDL_Vertex));
    if (n > 0 && !batchIndices_.empty())
        SDL_RenderGeometry(renderer_, batchTexture_, reinterpret_cast<const SDL_Vertex*>(batchVertices_.data()), n,
                           batchIndices_.data(), int(batchIndices_.size()));
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
}

void SdlRenderer::setRetained(bool retained) {
    retained_ = retained && software_;
    lastValid_ = false;
    last_.clear();
}

void SdlRenderer::Frame::clear() {
    calls.clear();
    vertices.clear();
    indices.clear();
}

void SdlRenderer::beginFrame(uint32_t argb) {
    flush();
    ++frame_;
    frameChanged_ = true;
    if (retained_) {
        current_.clear();
        current_.background = argb;
        current_.width = width();
        current_.height = height();
        recording_ = true;
        return;
    }
    drawn_.assign(1, PixelRect{0, 0, width(), height()});
    fillWith(argb, nullptr);
    stats_.pixelsDrawn += uint64_t(width()) * uint64_t(height());
}

void SdlRenderer::fillWith(uint32_t argb, const SDL_Rect* area) {
    // The colour replaces what lies there, alpha and all.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, draw::redOf(argb), draw::greenOf(argb), draw::blueOf(argb),
                           draw::alphaOf(argb));
    // A clear ignores the clip rectangle: a part is filled.
    if (area) SDL_RenderFillRect(renderer_, area);
    else SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Texture* SdlRenderer::textureFor(const draw::BitmapDataPtr& bd) {
    if (!bd || bd->width() <= 0 || bd->height() <= 0) return nullptr;
    auto& c = cache_[bd->id()];
    c.lastUsed = frame_;
    if (c.texture && c.version == bd->version() && c.w == bd->width() && c.h == bd->height()) return c.texture;
    if (c.texture && c.texture == batchTexture_) flush();  // queued triangles still show the old pixels
    if (c.texture && (c.w != bd->width() || c.h != bd->height())) {
        SDL_DestroyTexture(c.texture);
        c.texture = nullptr;
    }
    if (!c.texture) {
        c.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bd->width(), bd->height());
        if (!c.texture) {
            cache_.erase(bd->id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        c.w = bd->width();
        c.h = bd->height();
    }
    SDL_UpdateTexture(c.texture, nullptr, std::as_const(*bd).data(), bd->width() * 4);
    c.version = bd->version();
    c.source = bd;
    ++stats_.textureUploads;
    return c.texture;
}

namespace {

// Textured quads turned by other angles than quarter turns, whose sides are
// all at most this long, stay with SDL's triangles, which draw them safely;
// larger ones crash its rasterizer where they reach past the target.
constexpr float SMALL_TURNED_SIDE = 512;

// The corner slot (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right)
// of each of four vertices that make an axis-aligned rectangle of one colour
// whose texture coordinates run along its axes. False for any other shape.
// Corners (top-left, top-right, bottom-left, bottom-right) of one colour
// whose texture coordinates run along the quad's sides.
bool evenCorners(const Vertex* const corner[4]) {
    for (int k = 1; k < 4; ++k)
        if (std::memcmp(&corner[k]->r, &corner[0]->r, 4) != 0) return false;
    return corner[0]->u == corner[2]->u && corner[1]->u == corner[3]->u && corner[0]->v == corner[1]->v &&
           corner[2]->v == corner[3]->v;
}

// Puts the texture coordinates of a quad in ascending order; gives the
// flips that draw it as it was.
int ascendingUV(float& u0, float& u1, float& v0, float& v1) {
    int flip = SDL_FLIP_NONE;
    if (u1 < u0) std::swap(u0, u1), flip |= SDL_FLIP_HORIZONTAL;
    if (v1 < v0) std::swap(v0, v1), flip |= SDL_FLIP_VERTICAL;
    return flip;
}

// The texture's pixels under the texture coordinates u0..u1 × v0..v1
// (ascending). False when the texture cannot be read or the coordinates
// reach beyond it: a copy neither repeats nor clamps the texture, so that
// stays with the triangles.
bool sourceRect(int tw, int th, float u0, float u1, float v0, float v1, SDL_Rect& src) {
    if (tw <= 0 || th <= 0) return false;
    constexpr float EPS = 1e-4f;
    if (u0 < -EPS || v0 < -EPS || u1 > 1 + EPS || v1 > 1 + EPS) return false;
    src.x = std::clamp(int(std::lround(u0 * tw)), 0, tw - 1);
    src.y = std::clamp(int(std::lround(v0 * th)), 0, th - 1);
    src.w = std::clamp(int(std::lround(u1 * tw)), src.x + 1, tw) - src.x;
    src.h = std::clamp(int(std::lround(v1 * th)), src.y + 1, th) - src.y;
    return true;
}

// A vertex's colour as the texture's colour and alpha modulation, and its
// scale mode, while alive.
struct Tinted {
    Tinted(SDL_Texture* tex, const Vertex& v, bool smoothing) : tex(tex) {
        SDL_SetTextureScaleMode(tex, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_SetTextureColorMod(tex, v.r, v.g, v.b);
        SDL_SetTextureAlphaMod(tex, v.a);
    }
    ~Tinted() {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    Tinted(const Tinted&) = delete;
    Tinted& operator=(const Tinted&) = delete;
    SDL_Texture* tex;
};

bool axisAlignedCorners(const Vertex* in, int slot[4]) {
    float x0 = in[0].x, x1 = in[0].x, y0 = in[0].y, y1 = in[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, in[i].x), x1 = std::max(x1, in[i].x);
        y0 = std::min(y0, in[i].y), y1 = std::max(y1, in[i].y);
    }
    if (!(x1 > x0) || !(y1 > y0) || !std::isfinite(x1 - x0) || !std::isfinite(y1 - y0)) return false;
    const Vertex* corner[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool left = in[i].x == x0, top = in[i].y == y0;
        if (!left && in[i].x != x1) return false;
        if (!top && in[i].y != y1) return false;
        int k = (left ? 0 : 1) + (top ? 0 : 2);
        if (corner[k]) return false;
        corner[k] = &in[i];
        slot[i] = k;
    }
    return evenCorners(corner);
}

// Whether six indices are two triangles that together cover the rectangle
// once: each names three different corners and they share a diagonal.
bool coversRectangle(const int* indices, const int slot[4]) {
    int missing[2];
    for (int t = 0; t < 2; ++t) {
        int seen = 0;
        for (int j = 0; j < 3; ++j) {
            int k = indices[t * 3 + j];
            if (k < 0 || k > 3 || (seen & (1 << k))) return false;
            seen |= 1 << k;
        }
        missing[t] = seen == 0b1110 ? 0 : seen == 0b1101 ? 1 : seen == 0b1011 ? 2 : 3;
    }
    return slot[missing[0]] + slot[missing[1]] == 3;
}

}  // namespace

bool SdlRenderer::clipToTarget(Vertex (&q)[4]) const {
    float x0 = q[0].x, x1 = q[3].x, y0 = q[0].y, y1 = q[3].y;
    float W = float(width()), H = float(height());
    if (x0 >= 0 && y0 >= 0 && x1 <= W && y1 <= H) return true;
    float cx0 = std::clamp(x0, 0.f, W), cx1 = std::clamp(x1, 0.f, W), cy0 = std::clamp(y0, 0.f, H),
          cy1 = std::clamp(y1, 0.f, H);
    if (cx0 >= cx1 || cy0 >= cy1) return false;
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    float u0 = lerp(q[0].u, q[1].u, (cx0 - x0) / (x1 - x0));
    float u1 = lerp(q[0].u, q[1].u, (cx1 - x0) / (x1 - x0));
    float v0 = lerp(q[0].v, q[2].v, (cy0 - y0) / (y1 - y0));
    float v1 = lerp(q[0].v, q[2].v, (cy1 - y0) / (y1 - y0));
    for (int k = 0; k < 4; ++k) {
        bool right = k & 1, bottom = k & 2;
        q[k].x = right ? cx1 : cx0;
        q[k].y = bottom ? cy1 : cy0;
        q[k].u = right ? u1 : u0;
        q[k].v = bottom ? v1 : v0;
    }
    return true;
}

size_t SdlRenderer::StretchKeyHash::operator()(const StretchKey& k) const {
    uint64_t h = k.bitmap * 0x9E3779B97F4A7C15ull ^ k.version;
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h, int(k.smooth)}) h = (h ^ uint64_t(uint32_t(v))) * 1099511628211ull;
    return size_t(h);
}

SDL_Surface* SdlRenderer::surfaceFor(const draw::BitmapDataPtr& bitmap) {
    const uint32_t* pixels = std::as_const(*bitmap).data();
    auto& w = wrapped_[bitmap->id()];
    w.lastUsed = frame_;
    if (w.surface && w.pixels == pixels && w.w == bitmap->width() && w.h == bitmap->height()) {
        w.version = bitmap->version();
        return w.surface;
    }
    if (w.surface) SDL_FreeSurface(w.surface);
    // The picture's own pixels, read where they are.
    w.surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), bitmap->width(), bitmap->height(), 32,
                                                   bitmap->width() * 4, SDL_PIXELFORMAT_ARGB8888);
    w.pixels = pixels;
    w.w = bitmap->width();
    w.h = bitmap->height();
    w.version = bitmap->version();
    w.source = bitmap;
    if (!w.surface) {
        wrapped_.erase(bitmap->id());  // `w` goes with it
        return nullptr;
    }
    return w.surface;
}

SDL_Surface* SdlRenderer::targetSurface() {
    if (surface_) return surface_;
    return window_ ? SDL_GetWindowSurface(window_) : nullptr;
}

SDL_Surface* SdlRenderer::stretched(const draw::BitmapData& bitmap, SDL_Surface* from, const SDL_Rect& src, int w, int h,
                                    bool smoothing, Stretched& scratch) {
    if (w <= 0 || h <= 0 || w > draw::BitmapData::MAX_SIDE || h > draw::BitmapData::MAX_SIDE) return nullptr;
    StretchKey key{bitmap.id(), bitmap.version(), src.x, src.y, src.w, src.h, w, h, smoothing};
    auto found = stretched_.find(key);
    if (found != stretched_.end()) {
        found->second.lastUsed = frame_;
        return found->second.surface;
    }
    // Every pixel is written by the stretch: the buffer is not cleared first.
    Stretched made;
    made.pixels.reset(new uint32_t[size_t(w) * size_t(h)]);
    made.surface = SDL_CreateRGBSurfaceWithFormatFrom(made.pixels.get(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect part = src;
    if (!made.surface ||
        (smoothing ? SDL_SoftStretchLinear(from, &part, made.surface, nullptr) : SDL_SoftStretch(from, &part, made.surface, nullptr)) != 0) {
        if (made.surface) SDL_FreeSurface(made.surface);
        return nullptr;
    }
    made.lastUsed = frame_;
    made.bytes = size_t(w) * size_t(h) * 4;
    // Kept from its second use on: a picture drawn once at a size (a still
    // screen, whose frames draw nothing again) costs no memory after it.
    auto seen = stretchSeen_.find(key);
    if (seen == stretchSeen_.end()) {
        stretchSeen_.emplace(key, frame_);
        scratch = std::move(made);
        return scratch.surface;
    }
    stretchSeen_.erase(seen);
    stretchedBytes_ += made.bytes;
    return stretched_.emplace(key, std::move(made)).first->second.surface;
}

void SdlRenderer::pruneStretched() {
    // Stretches not used for a while go, and the oldest ones while they
    // hold more than the budget; a picture shown at a new size every frame
    // leaves its old sizes after one frame.
    constexpr uint64_t KEEP_FRAMES = 240;
    constexpr size_t BUDGET = size_t(48) << 20;
    for (auto it = stretched_.begin(); it != stretched_.end();) {
        uint64_t age = frame_ - it->second.lastUsed;
        auto src = wrapped_.find(it->first.bitmap);
        bool stale = src == wrapped_.end() || src->second.version != it->first.version;
        if (age > KEEP_FRAMES || (stale && age > 0)) {
            stretchedBytes_ -= it->second.bytes;
            SDL_FreeSurface(it->second.surface);
            it = stretched_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = stretchSeen_.begin(); it != stretchSeen_.end();)
        it = frame_ - it->second > KEEP_FRAMES ? stretchSeen_.erase(it) : std::next(it);
    while (stretchedBytes_ > BUDGET) {
        auto oldest = stretched_.begin();
        for (auto it = stretched_.begin(); it != stretched_.end(); ++it)
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        if (oldest == stretched_.end() || oldest->second.lastUsed == frame_) break;
        stretchedBytes_ -= oldest->second.bytes;
        SDL_FreeSurface(oldest->second.surface);
        stretched_.erase(oldest);
    }
}

bool SdlRenderer::copyRectangle(const draw::BitmapDataPtr& bitmap, const Vertex (&q)[4], bool smoothing) {
    float u0 = q[0].u, u1 = q[1].u, v0 = q[0].v, v1 = q[2].v;
    int flip = ascendingUV(u0, u1, v0, v1);
    SDL_Rect src;
    if (!sourceRect(bitmap->width(), bitmap->height(), u0, u1, v0, v1, src)) return false;
    // The pixels whose centres the rectangle covers, as the triangles would.
    float px0 = std::ceil(q[0].x - 0.5f), px1 = std::ceil(q[3].x - 0.5f);
    float py0 = std::ceil(q[0].y - 0.5f), py1 = std::ceil(q[3].y - 0.5f);
    if (px1 <= px0 || py1 <= py0) return true;  // covers no pixel centre
    // Opaque pixels drawn as they are replace what lies beneath: copied
    // without blending, which is far faster.
    const bool replace =
        bitmap->opaque() && q[0].r == 255 && q[0].g == 255 && q[0].b == 255 && q[0].a == 255;
    if (flip != SDL_FLIP_NONE) {
        SDL_Texture* tex = textureFor(bitmap);
        if (!tex) return false;
        flush();
        SDL_FRect dst{px0, py0, px1 - px0, py1 - py0};
        Tinted tinted(tex, q[0], smoothing);
        if (replace) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
        if (replace) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        return true;
    }
    // Unflipped, the picture's pixels are blitted onto the target's as
    // SDL's software renderer blits its textures, without a texture in
    // between. A scaled copy is the part stretched to the destination's
    // size, then copied unscaled, which is what SDL does itself for a copy
    // that crosses the target's edge: the same pixels, clipped exactly, and
    // the stretch is made once for as long as the picture is shown so.
    SDL_Surface* from = surfaceFor(bitmap);
    SDL_Surface* to = targetSurface();
    if (!from || !to) return false;
    SDL_Rect dst{int(px0), int(py0), int(px1 - px0), int(py1 - py0)};
    Stretched once;  // a stretch not kept
    if (src.w != dst.w || src.h != dst.h) {
        from = stretched(*bitmap, from, src, dst.w, dst.h, smoothing, once);
        if (!from) return false;
        src = SDL_Rect{0, 0, dst.w, dst.h};
    }
    flush();
    SDL_RenderFlush(renderer_);  // what was drawn before lies beneath
    SDL_SetSurfaceBlendMode(from, replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(from, q[0].r, q[0].g, q[0].b);
    SDL_SetSurfaceAlphaMod(from, q[0].a);
    if (clip_) {
        SDL_Rect c{clip_->x0, clip_->y0, clip_->x1 - clip_->x0, clip_->y1 - clip_->y0};
        SDL_SetClipRect(to, &c);
    } else {
        SDL_SetClipRect(to, nullptr);
    }
    SDL_BlitSurface(from, &src, to, &dst);
    if (once.surface) SDL_FreeSurface(once.surface);
    return true;
}

bool SdlRenderer::copyTurnedRectangle(SDL_Texture* tex, const Vertex* c, const int* indices, bool smoothing) {
    // Corner 0 is the picture's top-left, 1 its top-right, 2 its
    // bottom-left and 3 its bottom-right, as quads are drawn: two edges
    // from corner 0 at a right angle, the opposite corner where both end.
    float ax = c[1].x - c[0].x, ay = c[1].y - c[0].y;  // along the picture's top
    float bx = c[2].x - c[0].x, by = c[2].y - c[0].y;  // down its left side
    float w = std::hypot(ax, ay), h = std::hypot(bx, by);
    if (!(w > 0) || !(h > 0) || !std::isfinite(w + h)) return false;
    auto near = [](float p, float q, float scale) { return std::fabs(p - q) <= 1e-3f * std::max(1.f, scale); };
    float size = std::max(w, h);
    if (!near(c[3].x, c[1].x + bx, size) || !near(c[3].y, c[1].y + by, size)) return false;
    if (std::fabs(ax * bx + ay * by) > 1e-3f * w * h) return false;
    const Vertex* corners[4] = {&c[0], &c[1], &c[2], &c[3]};
    if (!evenCorners(corners)) return false;
    int slot[4] = {0, 1, 2, 3};
    if (!coversRectangle(indices, slot)) return false;
    // Small pictures turned by other angles than quarter turns are drawn
    // safely as triangles, and faster: a turned copy goes through an
    // intermediate picture. (Quarter turns are always copied: SDL's
    // triangles mistake such a quad for an unturned one.) Far larger than
    // the target, that picture would be huge: such quads stay with the
    // triangles too.
    float W = float(width()), H = float(height());
    bool quarterTurn = std::fabs(ax) <= 1e-3f * w || std::fabs(ay) <= 1e-3f * w;
    if (!quarterTurn && std::max(w, h) <= SMALL_TURNED_SIDE) return false;
    if (w > 4 * std::max(W, H) || h > 4 * std::max(W, H)) return false;
    float u0 = c[0].u, u1 = c[1].u, v0 = c[0].v, v1 = c[2].v;
    int flip = ascendingUV(u0, u1, v0, v1);
    // A mirrored quad: the left side runs up once the top is turned level.
    if (ax * by - ay * bx < 0) flip ^= SDL_FLIP_VERTICAL;
    SDL_Rect src;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || !sourceRect(tw, th, u0, u1, v0, v1, src)) return false;
    float cx = (c[0].x + c[3].x) / 2, cy = (c[0].y + c[3].y) / 2;
    SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
    double angle = std::atan2(double(ay), double(ax)) * 180.0 / 3.14159265358979323846;
    Tinted tinted(tex, c[0], smoothing);
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
    return true;
}

void SdlRenderer::drawTriangles(const draw::BitmapDataPtr& texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, bool smoothing) {
    if (vertexCount <= 0 || indexCount < 3) return;
    if (!recording_) return drawNow(texture, vertices, vertexCount, indices, indexCount, smoothing);
    Call c;
    c.texture = texture;
    c.textureId = texture ? texture->id() : 0;
    c.version = texture ? texture->version() : 0;
    c.smoothing = smoothing;
    c.firstVertex = uint32_t(current_.vertices.size());
    c.vertexCount = uint32_t(vertexCount);
    c.firstIndex = uint32_t(current_.indices.size());
    c.indexCount = uint32_t(indexCount);
    current_.vertices.insert(current_.vertices.end(), vertices, vertices + vertexCount);
    current_.indices.insert(current_.indices.end(), indices, indices + indexCount);
    float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
    uint64_t h = 1469598103934665603ull ^ c.textureId ^ (c.version << 32) ^ (smoothing ? 0x9E37u : 0);
    auto mix = [&h](const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    mix(vertices, sizeof(Vertex) * size_t(vertexCount));
    mix(indices, sizeof(int) * size_t(indexCount));
    c.hash = h;
    // Every pixel a call can reach, with a pixel to spare for rounding
    // (turned copies are laid on whole pixels around their centre).
    const float W = float(current_.width), H = float(current_.height);
    if (std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1)) {
        c.bounds = PixelRect{int(std::floor(std::clamp(x0, 0.f, W))) - 2, int(std::floor(std::clamp(y0, 0.f, H))) - 2,
                             int(std::ceil(std::clamp(x1, 0.f, W))) + 2, int(std::ceil(std::clamp(y1, 0.f, H))) + 2}
                       .intersected(PixelRect{0, 0, current_.width, current_.height});
    } else {
        c.bounds = PixelRect{0, 0, current_.width, current_.height};
    }
    current_.calls.push_back(std::move(c));
    ++stats_.drawCalls;
    stats_.triangles += uint64_t(indexCount / 3);
}

void SdlRenderer::drawNow(const draw::BitmapDataPtr& texture, const Vertex* vertices, int vertexCount,
                          const int* indices, int indexCount, bool smoothing) {
    const bool counted = !retained_;  // a retained frame counted its calls when it recorded them
    // SDL's software rasterizer reads past large textures mapped onto large
    // triangles and crashes on large quads that cross the target's edge. An
    // axis-aligned rectangle is cut to the target first, and a textured one
    // is copied as a rectangle rather than drawn as two triangles; a large
    // turned picture (or any quarter-turned one) is copied turned.
    Vertex quad[4];
    int slot[4];
    int remapped[6];
    if (software_ && vertexCount == 4 && axisAlignedCorners(vertices, slot)) {
        for (int i = 0; i < 4; ++i) quad[slot[i]] = vertices[i];
        if (!clipToTarget(quad)) return;  // wholly outside
        if (texture && indexCount == 6 && coversRectangle(indices, slot)) {
            if (copyRectangle(texture, quad, smoothing)) {
                if (counted) ++stats_.drawCalls, stats_.triangles += 2;
                return;
            }
        }
        // The triangles of the cut rectangle, on its corners' new places.
        if (indexCount <= 6) {
            for (int i = 0; i < indexCount; ++i)
                remapped[i] = indices[i] >= 0 && indices[i] < 4 ? slot[indices[i]] : indices[i];
            vertices = quad;
            indices = remapped;
        }
    } else if (software_ && texture && vertexCount == 4 && indexCount == 6) {
        // A turned picture: SDL turns a copy of it safely.
        if (SDL_Texture* tex = textureFor(texture)) {
            flush();
            if (copyTurnedRectangle(tex, vertices, indices, smoothing)) {
                if (counted) ++stats_.drawCalls, stats_.triangles += 2;
                return;
            }
        }
    }
    SDL_Texture* tex = nullptr;
    if (texture) {
        tex = textureFor(texture);
        if (!tex) return;
    }
    if (batchOpen_ && (tex != batchTexture_ || (tex && smoothing != batchSmooth_))) flush();
    if (tex && !batchOpen_) SDL_SetTextureScaleMode(tex, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    batchSmooth_ = smoothing;
    if (!batchOpen_) {
        batchOpen_ = true;
        batchTexture_ = tex;
    }
    size_t base = batchVertices_.size() / sizeof(SDL_Vertex);
    batchVertices_.resize(batchVertices_.size() + size_t(vertexCount) * sizeof(SDL_Vertex));
    auto* out = reinterpret_cast<SDL_Vertex*>(batchVertices_.data()) + base;
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        out[i] = SDL_Vertex{{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}};
    }
    for (int i = 0; i < indexCount; ++i) {
        int k = indices[i];
        if (k < 0 || k >= vertexCount) continue;
        batchIndices_.push_back(int(base) + k);
    }
    if (counted) ++stats_.drawCalls, stats_.triangles += uint64_t(indexCount / 3);
}

bool SdlRenderer::sameCall(const Call& a, const Frame& fa, const Call& b, const Frame& fb) const {
    if (a.hash != b.hash || a.textureId != b.textureId || a.version != b.version || a.smoothing != b.smoothing ||
        a.vertexCount != b.vertexCount || a.indexCount != b.indexCount)
        return false;
    return std::memcmp(&fa.vertices[a.firstVertex], &fb.vertices[b.firstVertex], sizeof(Vertex) * a.vertexCount) == 0 &&
           std::memcmp(&fa.indices[a.firstIndex], &fb.indices[b.firstIndex], sizeof(int) * a.indexCount) == 0;
}

void SdlRenderer::replay(const PixelRect* clip) {
    const Frame& f = current_;
    clip_ = clip;
    SDL_Rect r{};
    if (clip) r = SDL_Rect{clip->x0, clip->y0, clip->x1 - clip->x0, clip->y1 - clip->y0};
    SDL_RenderSetClipRect(renderer_, clip ? &r : nullptr);
    fillWith(f.background, clip ? &r : nullptr);
    for (const Call& c : f.calls) {
        if (clip && !c.bounds.intersects(*clip)) continue;
        drawNow(c.texture, &f.vertices[c.firstVertex], int(c.vertexCount), &f.indices[c.firstIndex],
                int(c.indexCount), c.smoothing);
    }
    flush();
    clip_ = nullptr;
    if (clip) SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::drawRetainedFrame() {
    recording_ = false;
    const Frame &now = current_, &was = last_;
    const PixelRect whole{0, 0, now.width, now.height};
    Damage damage;
    bool all = !lastValid_ || now.width != was.width || now.height != was.height || now.background != was.background;
    if (!all) {
        // The calls of both frames in order: a call found in both keeps its
        // place among the others found in both, so a pixel that no call
        // missing from either frame reaches is drawn by the same calls in
        // the same order, and stays as it was.
        const size_t n = now.calls.size(), m = was.calls.size();
        constexpr size_t LOOK_AHEAD = 32;
        size_t i = 0, j = 0;  // i in now, j in was
        while (i < n && j < m) {
            if (sameCall(now.calls[i], now, was.calls[j], was)) {
                ++i, ++j;
                continue;
            }
            size_t k = j + 1;  // was's calls skipped before now's i shows again
            while (k < m && k - j <= LOOK_AHEAD && !sameCall(now.calls[i], now, was.calls[k], was)) ++k;
            if (k < m && k - j <= LOOK_AHEAD) {
                for (; j < k; ++j) damage.add(was.calls[j].bounds);
                continue;
            }
            k = i + 1;  // now's calls added before was's j shows again
            while (k < n && k - i <= LOOK_AHEAD && !sameCall(now.calls[k], now, was.calls[j], was)) ++k;
            if (k < n && k - i <= LOOK_AHEAD) {
                for (; i < k; ++i) damage.add(now.calls[i].bounds);
                continue;
            }
            damage.add(now.calls[i++].bounds);
            damage.add(was.calls[j++].bounds);
        }
        for (; i < n; ++i) damage.add(now.calls[i].bounds);
        for (; j < m; ++j) damage.add(was.calls[j].bounds);
        // Past this share of the target, one whole redraw costs less.
        all = damage.area() * 10 > whole.area() * 6;
    }
    if (all) {
        replay(nullptr);
        drawn_.assign(1, whole);
        stats_.pixelsDrawn += uint64_t(whole.area());
    } else {
        drawn_ = damage.rects();
        for (const PixelRect& r : drawn_) {
            replay(&r);
            stats_.pixelsDrawn += uint64_t(r.area());
        }
    }
    frameChanged_ = !drawn_.empty();
    for (const PixelRect& r : drawn_) unshown_.add(r);
    lastValid_ = true;
    std::swap(current_, last_);
    current_.clear();
}

namespace {
// Entries whose bitmap is gone or that no frame used for a while.
template <class Map, class Free>
void dropUnused(Map& map, uint64_t frame, Free&& free) {
    for (auto it = map.begin(); it != map.end();) {
        if (it->second.source.expired() || frame - it->second.lastUsed > 120) {
            free(it->second);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}
}  // namespace

void SdlRenderer::endFrame() {
    if (recording_) drawRetainedFrame();
    flush();
    SDL_RenderFlush(renderer_);
    dropUnused(cache_, frame_, [](Cached& c) { SDL_DestroyTexture(c.texture); });
    dropUnused(wrapped_, frame_, [](Wrapped& w) { SDL_FreeSurface(w.surface); });
    pruneStretched();
    if (target_ && frameChanged_) target_->touch();
}

void SdlRenderer::present() {
    if (surface_) return;
    if (!retained_ || !window_ || showAll_) {
        showAll_ = false;
        unshown_.clear();
        SDL_RenderPresent(renderer_);
        return;
    }
    // The window's surface keeps the frame: only what was drawn since the
    // last present goes to the screen.
    SDL_RenderFlush(renderer_);
    if (unshown_.empty()) return;
    std::vector<SDL_Rect> rects;
    for (const PixelRect& r : unshown_.rects()) rects.push_back(SDL_Rect{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
    unshown_.clear();
    if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size())) != 0) SDL_RenderPresent(renderer_);
}

draw::BitmapDataPtr SdlRenderer::readPixels() {
    flush();
    SDL_RenderFlush(renderer_);
    if (target_) return target_->clone();
    int w = width(), h = height();
    if (w <= 0 || h <= 0) return nullptr;
    auto bd = std::make_shared<draw::BitmapData>(w, h, true, 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, bd->data(), w * 4) != 0) return nullptr;
    bd->touch();
    return bd;
}

}  // namespace platform::render
