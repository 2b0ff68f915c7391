#include "platform/render/SdlRenderer.hpp"

#include <SDL.h>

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

void SdlRenderer::drawTriangles(const draw::BitmapDataPtr& texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, bool smoothing) {
    if (vertexCount <= 0 || indexCount < 3) return;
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
