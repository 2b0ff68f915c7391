#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/IRenderer.hpp"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Texture;
struct SDL_Surface;

namespace platform::render {

// The SDL_Renderer backend: a window (accelerated where available, software
// otherwise) or a bitmap drawn by SDL's software renderer. Triangles go
// through SDL_RenderGeometry, so any affine transform works; on the software
// renderer a textured axis-aligned rectangle is copied instead.
class SdlRenderer : public IRenderer {
public:
    // A renderer for the window; null when SDL cannot make one.
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window, bool accelerated = true);
    // A software renderer drawing straight into the bitmap's pixels. The
    // bitmap must outlive the renderer and keep its size.
    static std::unique_ptr<SdlRenderer> forBitmap(draw::BitmapData& target);
    ~SdlRenderer() override;

    int width() const override;
    int height() const override;
    void beginFrame(uint32_t argb) override;
    void drawTriangles(const draw::BitmapDataPtr& texture, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount, bool smoothing) override;
    void endFrame() override;
    void present() override;
    draw::BitmapDataPtr readPixels() override;
    const char* name() const override { return name_.c_str(); }

private:
    // An axis-aligned rectangle (corners top-left, top-right, bottom-left,
    // bottom-right) cut to the target, its texture coordinates with it;
    // false when nothing of it lies on the target.
    bool clipToTarget(Vertex (&quad)[4]) const;
    // Copies the texture's part under the rectangle onto it (false when the
    // texture coordinates reach beyond the texture).
    // An opaque texture drawn untinted is copied without blending.
    bool copyRectangle(SDL_Texture* texture, const Vertex (&quad)[4], bool smoothing, bool opaque);
    // Copies a texture turned by an angle (a rectangle that is not
    // axis-aligned, corners in drawing order: top-left, top-right,
    // bottom-left, bottom-right of the picture); false for any other shape.
    bool copyTurnedRectangle(SDL_Texture* texture, const Vertex* corners, const int* indices, bool smoothing);
    SdlRenderer() = default;
    SDL_Texture* textureFor(const draw::BitmapDataPtr& bd);
    // Consecutive triangles of one texture go to SDL in one call.
    void flush();
    SDL_Texture* batchTexture_ = nullptr;
    bool batchOpen_ = false;
    bool batchSmooth_ = false;
    std::vector<unsigned char> batchVertices_;  // SDL_Vertex records
    std::vector<int> batchIndices_;
    struct Cached {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
        std::weak_ptr<draw::BitmapData> source;
    };
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    draw::BitmapData* target_ = nullptr;
    std::unordered_map<uint64_t, Cached> cache_;
    uint64_t frame_ = 0;
    std::string name_;
    // SDL's software renderer, which needs the detours of drawTriangles.
    bool software_ = false;
};

}  // namespace platform::render
