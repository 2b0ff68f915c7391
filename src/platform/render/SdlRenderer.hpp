#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Damage.hpp"
#include "platform/render/IRenderer.hpp"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace platform::render {

// The SDL_Renderer backend: a window (accelerated where available, software
// otherwise) or a bitmap drawn by SDL's software renderer. Triangles go
// through SDL_RenderGeometry, so any affine transform works; on the software
// renderer a textured axis-aligned rectangle is copied instead.
//
// A retained software renderer (setRetained) keeps its target's pixels from
// one frame to the next: it records a frame's calls, compares them with the
// last frame's and draws again only the rectangles where they differ, each
// under a clip, with every call that reaches into it.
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
    bool frameChanged() const override { return frameChanged_; }

    // Only on the software renderer, for a target that nobody else draws
    // into between frames (the display's window or bitmap).
    void setRetained(bool retained);
    bool retained() const { return retained_; }
    // The next frame is drawn whole (the target's pixels were lost).
    void invalidate() { lastValid_ = false; }
    // The next present shows the whole frame (the window was uncovered).
    void showAllAtNextPresent() { showAll_ = true; }
    // The rectangles the last frame drew (the whole target when it drew
    // everything); empty when nothing changed.
    const std::vector<PixelRect>& drawnRects() const { return drawn_; }

private:
    // An axis-aligned rectangle (corners top-left, top-right, bottom-left,
    // bottom-right) cut to the target, its texture coordinates with it;
    // false when nothing of it lies on the target.
    bool clipToTarget(Vertex (&quad)[4]) const;
    // Copies the texture's part under the rectangle onto it (false when the
    // texture coordinates reach beyond the texture).
    // An opaque texture drawn untinted is copied without blending.
    bool copyRectangle(const draw::BitmapDataPtr& bitmap, const Vertex (&quad)[4], bool smoothing);
    // The source part stretched to the destination's size once, so that
    // copies of it are unscaled (and pixel for pixel what SDL's scaled copy
    // draws); null when it cannot be made.
    struct Stretched;
    // `scratch` takes a stretch that is not kept (its first use), freed by
    // the caller after the copy.
    SDL_Surface* stretched(const draw::BitmapData& bitmap, SDL_Surface* from, const SDL_Rect& src, int w, int h,
                           bool smoothing, Stretched& scratch);
    // A surface over the bitmap's own pixels (no copy), kept while they stay.
    SDL_Surface* surfaceFor(const draw::BitmapDataPtr& bitmap);
    // The surface the software renderer draws into.
    SDL_Surface* targetSurface();
    // Copies a texture turned by an angle (a rectangle that is not
    // axis-aligned, corners in drawing order: top-left, top-right,
    // bottom-left, bottom-right of the picture); false for any other shape.
    bool copyTurnedRectangle(SDL_Texture* texture, const Vertex* corners, const int* indices, bool smoothing);
    SdlRenderer() = default;
    SDL_Texture* textureFor(const draw::BitmapDataPtr& bd);
    // Draws at once (what drawTriangles does when nothing is retained).
    void drawNow(const draw::BitmapDataPtr& texture, const Vertex* vertices, int vertexCount, const int* indices,
                 int indexCount, bool smoothing);
    // A retained frame's calls compared with the last frame's: where they
    // differ is drawn again.
    void drawRetainedFrame();
    void replay(const PixelRect* clip);
    // Fills the target, or `area` of it, with one colour.
    void fillWith(uint32_t argb, const SDL_Rect* area);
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

    struct StretchKey {
        uint64_t bitmap, version;
        int sx, sy, sw, sh, w, h;
        bool smooth;
        bool operator==(const StretchKey&) const = default;
    };
    struct StretchKeyHash {
        size_t operator()(const StretchKey& k) const;
    };
    struct Stretched {
        SDL_Surface* surface = nullptr;
        std::unique_ptr<uint32_t[]> pixels;
        uint64_t lastUsed = 0;
        size_t bytes = 0;
    };
    struct Wrapped {
        SDL_Surface* surface = nullptr;
        const uint32_t* pixels = nullptr;
        int w = 0, h = 0;
        uint64_t version = 0, lastUsed = 0;
        std::weak_ptr<draw::BitmapData> source;
    };
    std::unordered_map<uint64_t, Wrapped> wrapped_;
    const PixelRect* clip_ = nullptr;  // the region a retained frame draws again
    std::unordered_map<StretchKey, Stretched, StretchKeyHash> stretched_;
    std::unordered_map<StretchKey, uint64_t, StretchKeyHash> stretchSeen_;  // stretched once, in that frame
    size_t stretchedBytes_ = 0;
    void pruneStretched();

    // One recorded call of a retained frame; its vertices and indices lie
    // in the frame's arrays.
    struct Call {
        draw::BitmapDataPtr texture;
        uint64_t textureId = 0, version = 0;
        bool smoothing = false;
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        uint64_t hash = 0;
        PixelRect bounds;  // the target pixels it may reach
    };
    struct Frame {
        std::vector<Call> calls;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        uint32_t background = 0;
        int width = 0, height = 0;
        void clear();
    };
    bool sameCall(const Call& a, const Frame& fa, const Call& b, const Frame& fb) const;
    bool retained_ = false;
    bool recording_ = false;
    bool lastValid_ = false;
    bool frameChanged_ = true;
    Frame current_, last_;
    std::vector<PixelRect> drawn_;
    SDL_Window* window_ = nullptr;
    Damage unshown_{16};  // drawn into the window's surface since the last present
    bool showAll_ = false;
};

}  // namespace platform::render
