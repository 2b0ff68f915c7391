#include "platform/render/SdlRenderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>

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
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return out;
}

SdlRenderer::~SdlRenderer() {
    batchOpen_ = false;
    for (auto& [id, c] : cache_) SDL_DestroyTexture(c.texture);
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

void SdlRenderer::beginFrame(uint32_t argb) {
    flush();
    ++frame_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, draw::redOf(argb), draw::greenOf(argb), draw::blueOf(argb),
                           draw::alphaOf(argb));
    SDL_RenderClear(renderer_);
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
    SDL_UpdateTexture(c.texture, nullptr, bd->data(), bd->width() * 4);
    c.version = bd->version();
    c.source = bd;
    ++stats_.textureUploads;
    return c.texture;
}

// A quad whose corners are axis-aligned (in any order) with texture
// coordinates linear along each axis, cut to the target: the result's
// corners are 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right, as
// the quads of the scene are indexed. False for any other shape.
bool SdlRenderer::clipAxisAlignedQuad(const Vertex* in, Vertex* out) const {
    float x0 = in[0].x, x1 = in[0].x, y0 = in[0].y, y1 = in[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, in[i].x), x1 = std::max(x1, in[i].x);
        y0 = std::min(y0, in[i].y), y1 = std::max(y1, in[i].y);
    }
    const Vertex* corner[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool left = in[i].x == x0, top = in[i].y == y0;
        if (!left && in[i].x != x1) return false;
        if (!top && in[i].y != y1) return false;
        int k = (left ? 0 : 1) + (top ? 0 : 2);
        if (corner[k]) return false;
        corner[k] = &in[i];
    }
    if (x1 <= x0 || y1 <= y0) return false;
    // Same colour everywhere and texture coordinates along the axes only.
    for (int i = 1; i < 4; ++i)
        if (std::memcmp(&corner[i]->r, &corner[0]->r, 4) != 0) return false;
    if (corner[0]->u != corner[2]->u || corner[1]->u != corner[3]->u || corner[0]->v != corner[1]->v ||
        corner[2]->v != corner[3]->v)
        return false;
    float W = float(width()), H = float(height());
    if (x0 >= 0 && y0 >= 0 && x1 <= W && y1 <= H) return false;  // inside: nothing to cut
    float cx0 = std::clamp(x0, 0.f, W), cx1 = std::clamp(x1, 0.f, W), cy0 = std::clamp(y0, 0.f, H),
          cy1 = std::clamp(y1, 0.f, H);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    float u0 = lerp(corner[0]->u, corner[1]->u, (cx0 - x0) / (x1 - x0));
    float u1 = lerp(corner[0]->u, corner[1]->u, (cx1 - x0) / (x1 - x0));
    float v0 = lerp(corner[0]->v, corner[2]->v, (cy0 - y0) / (y1 - y0));
    float v1 = lerp(corner[0]->v, corner[2]->v, (cy1 - y0) / (y1 - y0));
    for (int k = 0; k < 4; ++k) {
        out[k] = *corner[0];
        bool right = k & 1, bottom = k & 2;
        out[k].x = right ? cx1 : cx0;
        out[k].y = bottom ? cy1 : cy0;
        out[k].u = right ? u1 : u0;
        out[k].v = bottom ? v1 : v0;
    }
    return true;
}

void SdlRenderer::drawTriangles(const draw::BitmapDataPtr& texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, bool smoothing) {
    if (vertexCount <= 0 || indexCount < 3) return;
    // SDL's software rasterizer can crash on a large textured quad that
    // crosses the target's edge: an axis-aligned quad is cut to the target
    // first, its texture coordinates with it.
    Vertex clipped[4];
    if (surface_ && vertexCount == 4 && clipAxisAlignedQuad(vertices, clipped)) {
        vertices = clipped;
        if (clipped[0].x >= clipped[3].x || clipped[0].y >= clipped[3].y) return;  // wholly outside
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
    ++stats_.drawCalls;
    stats_.triangles += uint64_t(indexCount / 3);
}

void SdlRenderer::endFrame() {
    flush();
    SDL_RenderFlush(renderer_);
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.source.expired() || frame_ - it->second.lastUsed > 120) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
    if (target_) target_->touch();
}

void SdlRenderer::present() {
    if (!surface_) SDL_RenderPresent(renderer_);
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
