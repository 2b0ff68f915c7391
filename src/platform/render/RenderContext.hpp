#pragma once
#include <memory>
#include <vector>

#include "platform/draw/BitmapData.hpp"
#include "platform/draw/Geom.hpp"
#include "platform/draw/DrawContext.hpp"
#include "platform/render/IRenderer.hpp"

namespace platform::display {
class DisplayObject;
}

namespace platform::render {

class SceneRenderer;

using draw::DrawOptions;

// The drawing context of a tree walk: what display objects draw through,
// onto the walk's renderer.
class RenderContext final : public draw::DrawContext {
public:
    RenderContext(IRenderer& renderer, SceneRenderer& scene) : renderer_(renderer), scene_(scene) {}

    IRenderer& renderer() { return renderer_; }
    SceneRenderer& scene() { return scene_; }
    void drawTriangles(const draw::BitmapDataPtr& texture, std::vector<Vertex> vertices,
                       const std::vector<int>& indices, const DrawOptions& options = {}) override;
    void drawQuad(const draw::BitmapDataPtr& texture, const draw::Rectangle& local,
                  const draw::Rectangle& uv = {0, 0, 1, 1}, uint32_t argb = 0xFFFFFFFF,
                  const DrawOptions& options = {}) override;

private:
    IRenderer& renderer_;
    SceneRenderer& scene_;
};

// A texture turned by a colour matrix, a threshold, a colour transform or
// into mask coverage, cached while its source and settings stay the same.
draw::BitmapDataPtr textureVariant(const draw::BitmapDataPtr& source, const draw::ColorTransform* ct,
                                      const draw::ColorMatrix* cm, double threshold, bool coverage);
// Drops cached variants not used for a while.
void pruneTextureVariants();

// A picture that a drawing read, at the version it had.
struct TextureUse {
    std::weak_ptr<draw::BitmapData> bitmap;
    uint64_t version = 0;
};

// How often filtered and masked subtrees were composed offscreen, and how
// often a composition of an earlier frame was drawn again instead.
struct CompositeStats {
    uint64_t drawn = 0;
    uint64_t reused = 0;
};
CompositeStats& compositeStats();

// Walks a display tree and draws it through a renderer: own content, then
// children in order. Filtered and masked subtrees are composed offscreen and
// kept with their object; a later frame draws the kept pixels again unless
// something inside the subtree or its mask changed (DisplayObject's
// treeVersion), it lands elsewhere or in other colours, or a picture it read
// was drawn into.
class SceneRenderer {
public:
    explicit SceneRenderer(IRenderer& renderer) : renderer_(renderer) {}
    // Draws the tree of `root` with its own transform, placed by `base`.
    // Given the path to an opaque cover (from `root` down, see
    // opaqueCover), nothing painted before the cover is drawn.
    void drawTree(display::DisplayObject& root, const draw::Matrix& base = {},
                  const std::vector<const display::DisplayObject*>& coverPath = {});
    // Draws an object with `localToTarget` in place of its own transform.
    void drawAs(display::DisplayObject& object, const draw::Matrix& localToTarget,
                const draw::ColorTransform& ct, bool maskMode);
    // The filters (or the mask) of this one object are left out.
    void skipEffects(const display::DisplayObject* filtersOf, const display::DisplayObject* maskOf) {
        noFilters_ = filtersOf;
        noMask_ = maskOf;
    }
    // A texture drawn by this walk (kept with the composition it is part of).
    void noteTexture(const draw::BitmapDataPtr& texture);

private:
    struct Composite;
    struct Composites;
    static Composites& compositesOf(display::DisplayObject& o);
    // Draws the object into the composite's own bitmap, cleared first.
    static void compose(Composite& into, display::DisplayObject& o, const draw::Matrix& localToTarget,
                        const draw::ColorTransform& ct, bool maskMode, const display::DisplayObject* skipFiltersOf,
                        const display::DisplayObject* skipMaskOf);
    void noteTextures(const std::vector<TextureUse>& list);
    void drawObject(display::DisplayObject& o, const draw::Matrix& parent, double alpha,
                    const draw::ColorTransform& ct, bool maskMode);
    void drawContent(display::DisplayObject& o, const draw::Matrix& m, double alpha,
                     const draw::ColorTransform& ct, bool maskMode);
    void drawFiltered(display::DisplayObject& o, const draw::Matrix& m, double alpha,
                      const draw::ColorTransform& ct);
    void drawMasked(display::DisplayObject& o, const draw::Matrix& m, double alpha,
                    const draw::ColorTransform& ct);
    IRenderer& renderer_;
    draw::Matrix rootToTarget_;
    const display::DisplayObject* noFilters_ = nullptr;
    const display::DisplayObject* noMask_ = nullptr;
    // While set, the walk has not reached the opaque cover yet: only the
    // objects on the way to it are entered, and none draws its own content.
    const std::vector<const display::DisplayObject*>* coverPath_ = nullptr;
    std::vector<TextureUse>* uses_ = nullptr;  // where the walk notes its textures, when composing
};

// Draws `object` into the bitmap through `localToTarget` (its own transform
// ignored), blending over what the bitmap holds.
void drawIntoBitmap(draw::BitmapData& target, display::DisplayObject& object, const draw::Matrix& localToTarget,
                    const draw::ColorTransform& ct, bool maskMode = false,
                    const display::DisplayObject* skipFiltersOf = nullptr,
                    const display::DisplayObject* skipMaskOf = nullptr);

}  // namespace platform::render
