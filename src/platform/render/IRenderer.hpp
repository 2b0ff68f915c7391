#pragma once
#include <cstdint>
#include <memory>

#include "platform/draw/BitmapData.hpp"
#include "platform/draw/DrawContext.hpp"

namespace platform::render {

using draw::Vertex;

struct RenderStats {
    uint64_t drawCalls = 0;
    uint64_t triangles = 0;
    uint64_t textureUploads = 0;
    // Pixels of the target drawn anew (the whole target per frame, or the
    // parts that changed).
    uint64_t pixelsDrawn = 0;
};

// A drawing backend. Textures are bitmaps; a backend keeps its own copy of
// each one and uploads it again only when the bitmap's version changes.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Starts a frame, filled with the colour (0xAARRGGBB).
    virtual void beginFrame(uint32_t argb) = 0;
    // Triangles as index triples into `vertices`; a null texture draws
    // vertex colours only. Alpha blending is always on.
    virtual void drawTriangles(const draw::BitmapDataPtr& texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, bool smoothing) = 0;
    virtual void endFrame() = 0;
    // Whether the frame just ended drew any pixel: a renderer that keeps
    // its target's pixels draws only what differs from the last frame.
    virtual bool frameChanged() const { return true; }
    // Shows the frame on screen, where there is one.
    virtual void present() {}
    // The pixels of the frame drawn last, or null where there are none.
    virtual draw::BitmapDataPtr readPixels() = 0;
    virtual const char* name() const = 0;
    const RenderStats& stats() const { return stats_; }
    void resetStats() { stats_ = {}; }

protected:
    RenderStats stats_;
};

}  // namespace platform::render
