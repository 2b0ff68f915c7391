#pragma once
#include <vector>

#include "platform/display/BitmapData.hpp"
#include "platform/display/Geom.hpp"
#include "platform/render/IRenderer.hpp"

namespace platform::display {
class DisplayObject;
}

namespace platform::render {

class SceneRenderer;

struct DrawOptions {
    bool smoothing = true;
    // Texels whose alpha lies below this are not drawn (0: all are drawn).
    double alphaThreshold = 0;
    // Applied to every texel before the colour transform, when set.
    const display::ColorMatrix* colorMatrix = nullptr;
};

// What a display object draws with: the local → target transform, the
// concatenated alpha and colour transform, and whether a mask is being drawn
// (then only coverage counts).
class RenderContext {
public:
    RenderContext(IRenderer& renderer, SceneRenderer& scene) : renderer_(renderer), scene_(scene) {}
    display::Matrix matrix;
    double alpha = 1;
    display::ColorTransform colorTransform;
    bool maskMode = false;

    IRenderer& renderer() { return renderer_; }
    SceneRenderer& scene() { return scene_; }
    // Triangles in local coordinates; vertex colours multiply the texels.
    void drawTriangles(const display::BitmapDataPtr& texture, std::vector<Vertex> vertices,
                       const std::vector<int>& indices, const DrawOptions& options = {});
    // A rectangle of local space showing the uv rectangle of the texture
    // (null: a plain colour, 0xAARRGGBB).
    void drawQuad(const display::BitmapDataPtr& texture, const display::Rectangle& local,
                  const display::Rectangle& uv = {0, 0, 1, 1}, uint32_t argb = 0xFFFFFFFF,
                  const DrawOptions& options = {});

private:
    IRenderer& renderer_;
    SceneRenderer& scene_;
};

// A texture turned by a colour matrix, a threshold, a colour transform or
// into mask coverage, cached while its source and settings stay the same.
display::BitmapDataPtr textureVariant(const display::BitmapDataPtr& source, const display::ColorTransform* ct,
                                      const display::ColorMatrix* cm, double threshold, bool coverage);
// Drops cached variants not used for a while.
void pruneTextureVariants();

// Walks a display tree and draws it through a renderer: own content, then
// children in order; filtered and masked subtrees are composed offscreen.
class SceneRenderer {
public:
    explicit SceneRenderer(IRenderer& renderer) : renderer_(renderer) {}
    // Draws the tree of `root` with its own transform, placed by `base`.
    void drawTree(display::DisplayObject& root, const display::Matrix& base = {});
    // Draws an object with `localToTarget` in place of its own transform.
    void drawAs(display::DisplayObject& object, const display::Matrix& localToTarget,
                const display::ColorTransform& ct, bool maskMode);
    // The filters (or the mask) of this one object are left out.
    void skipEffects(const display::DisplayObject* filtersOf, const display::DisplayObject* maskOf) {
        noFilters_ = filtersOf;
        noMask_ = maskOf;
    }

private:
    void drawObject(display::DisplayObject& o, const display::Matrix& parent, double alpha,
                    const display::ColorTransform& ct, bool maskMode);
    void drawContent(display::DisplayObject& o, const display::Matrix& m, double alpha,
                     const display::ColorTransform& ct, bool maskMode);
    void drawFiltered(display::DisplayObject& o, const display::Matrix& m, double alpha,
                      const display::ColorTransform& ct);
    void drawMasked(display::DisplayObject& o, const display::Matrix& m, double alpha,
                    const display::ColorTransform& ct);
    IRenderer& renderer_;
    display::Matrix rootToTarget_;
    const display::DisplayObject* noFilters_ = nullptr;
    const display::DisplayObject* noMask_ = nullptr;
};

// Draws `object` into the bitmap through `localToTarget` (its own transform
// ignored), blending over what the bitmap holds.
void drawIntoBitmap(display::BitmapData& target, display::DisplayObject& object, const display::Matrix& localToTarget,
                    const display::ColorTransform& ct, bool maskMode = false,
                    const display::DisplayObject* skipFiltersOf = nullptr,
                    const display::DisplayObject* skipMaskOf = nullptr);

}  // namespace platform::render
