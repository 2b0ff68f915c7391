#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/BitmapData.hpp"

namespace platform::render {

// One corner of a triangle in target pixels; colour multiplies the texel
// (0..255 per channel); u, v run 0..1 over the texture.
struct Vertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

struct RenderStats {
    uint64_t drawCalls = 0;
    uint64_t triangles = 0;
    uint64_t textureUploads = 0;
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
    virtual void drawTriangles(const display::BitmapDataPtr& texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, bool smoothing) = 0;
    virtual void endFrame() = 0;
    // Shows the frame on screen, where there is one.
    virtual void present() {}
    // The pixels of the frame drawn last, or null where there are none.
    virtual display::BitmapDataPtr readPixels() = 0;
    virtual const char* name() const = 0;
    const RenderStats& stats() const { return stats_; }
    void resetStats() { stats_ = {}; }

protected:
    RenderStats stats_;
};

}  // namespace platform::render
