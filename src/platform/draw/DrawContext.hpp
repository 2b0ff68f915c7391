#pragma once
#include <cstdint>
#include <vector>

#include "platform/draw/BitmapData.hpp"
#include "platform/draw/Geom.hpp"

namespace platform::draw {

// One corner of a triangle in target pixels; colour multiplies the texel
// (0..255 per channel); u, v run 0..1 over the texture.
struct Vertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

struct DrawOptions {
    bool smoothing = true;
    // Texels whose alpha lies below this are not drawn (0: all are drawn).
    double alphaThreshold = 0;
    // Applied to every texel before the colour transform, when set.
    const ColorMatrix* colorMatrix = nullptr;
};

// What a display object draws its own content with: the local → target
// transform, the concatenated alpha and colour transform, and whether a mask
// is being drawn (then only coverage counts). The renderer that walks the
// tree implements it; display objects know nothing else of rendering.
class DrawContext {
public:
    Matrix matrix;
    double alpha = 1;
    ColorTransform colorTransform;
    bool maskMode = false;

    // Triangles in local coordinates; vertex colours multiply the texels.
    virtual void drawTriangles(const BitmapDataPtr& texture, std::vector<Vertex> vertices,
                               const std::vector<int>& indices, const DrawOptions& options = {}) = 0;
    // A rectangle of local space showing the uv rectangle of the texture
    // (null: a plain colour, 0xAARRGGBB).
    virtual void drawQuad(const BitmapDataPtr& texture, const Rectangle& local, const Rectangle& uv = {0, 0, 1, 1},
                          uint32_t argb = 0xFFFFFFFF, const DrawOptions& options = {}) = 0;

protected:
    DrawContext() = default;
    DrawContext(const DrawContext&) = default;
    DrawContext& operator=(const DrawContext&) = default;
    ~DrawContext() = default;
};

}  // namespace platform::draw
