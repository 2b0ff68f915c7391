/*
 * Walks a display tree and turns it into triangle calls on a renderer. drawTree and drawAs set
 * rootToTarget_ and start the walk; drawObject combines transforms and colours, and drawContent
 * renders an object or hands it to drawFiltered or drawMasked. Those two compose the subtree with
 * a nested SceneRenderer into a bitmap kept with the object, then draw that bitmap as a quad.
 * RenderContext applies matrix and colours to the vertices, and takes a recoloured copy from the
 * shared variant cache when vertex colours cannot express the change.
 */
#include <cmath>
#include <map>
#include <utility>
#include <tuple>

#include "platform/display/DisplayObject.hpp"
#include "platform/draw/Filters.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/SdlRenderer.hpp"

namespace platform::render {

using draw::BitmapData;
using draw::BitmapDataPtr;
using draw::ColorTransform;
using draw::Matrix;
using draw::Rectangle;

namespace {

using draw::clampByte;

// A source's id and the variant's settings; a redrawn source rebuilds its
// variants in place.
using VariantKey = std::tuple<uint64_t, std::array<double, 8>, draw::ColorMatrix, double, bool>;
struct VariantEntry {
    BitmapDataPtr result;
    // Weak, so that the cache does not keep a source alive; pruning drops the entry once the
    // source is gone.
    std::weak_ptr<BitmapData> source;
    uint64_t version = 0;  // the source's version the result was made from
    uint64_t lastUsed = 0;
};
std::map<VariantKey, VariantEntry>& variants() {
    static std::map<VariantKey, VariantEntry> v;
    return v;
}
// Counts calls of pruneTextureVariants, not time; lastUsed holds its value at the latest lookup.
uint64_t variantClock = 0;

// Multiplies the colours by alpha before drawing blends over them; unpremultiply turns them back
// afterwards. Both round, so a pixel can lose a step: 200 at alpha 128 is stored as 100 and comes
// back as 199.
void premultiply(BitmapData& b) {
    uint32_t* p = b.data();
    for (int i = 0, n = b.width() * b.height(); i < n; ++i) {
        uint32_t q = p[i];
        uint32_t a = q >> 24;
        if (a == 255) continue;
        p[i] = (a << 24) | ((((q >> 16) & 0xFF) * a / 255) << 16) | ((((q >> 8) & 0xFF) * a / 255) << 8) |
               ((q & 0xFF) * a / 255);
    }
}

void unpremultiply(BitmapData& b) {
    uint32_t* p = b.data();
    for (int i = 0, n = b.width() * b.height(); i < n; ++i) {
        uint32_t q = p[i];
        uint32_t a = q >> 24;
        if (a == 255) continue;
        // Alpha 0 would divide by zero below, and no colour can be recovered from it.
        if (a == 0) {
            p[i] = 0;
            continue;
        }
        // Adding a / 2 rounds to the nearest value. The cap is for a colour larger than its alpha:
        // 130 at alpha 128 would give 259, which would spill into the next channel.
        auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        p[i] = (a << 24) | (un((q >> 16) & 0xFF) << 16) | (un((q >> 8) & 0xFF) << 8) | un(q & 0xFF);
    }
    b.touch();
}

// Grows a rectangle to whole pixels, so that it can be the size of a bitmap: x 1.5 with width 2
// ends at 3.5 and becomes x 1 with width 3.
Rectangle roundOut(const Rectangle& r) {
    double l = std::floor(r.x), t = std::floor(r.y);
    return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

// A vertex colour can only scale a texture by 0 to 1. Offsets and multipliers outside that range
// have to be worked into the pixels instead.
bool needsVariant(const ColorTransform& ct) {
    return ct.hasOffsets() || ct.redMultiplier > 1 || ct.greenMultiplier > 1 || ct.blueMultiplier > 1 ||
           ct.alphaMultiplier > 1 || ct.redMultiplier < 0 || ct.greenMultiplier < 0 || ct.blueMultiplier < 0 ||
           ct.alphaMultiplier < 0;
}

}  // namespace

// The returned bitmap belongs to the cache as well: once the source has a new version, the next
// request with the same settings rewrites it in place if the size is unchanged. Callers must not
// draw into it.
BitmapDataPtr textureVariant(const BitmapDataPtr& src, const ColorTransform* ct, const draw::ColorMatrix* cm,
                             double threshold, bool coverage) {
    if (!src) return nullptr;
    // A missing transform is keyed as the identity, as is a missing colour matrix below.
    std::array<double, 8> c{1, 1, 1, 1, 0, 0, 0, 0};
    if (ct)
        c = {ct->redMultiplier, ct->greenMultiplier, ct->blueMultiplier, ct->alphaMultiplier,
             ct->redOffset,     ct->greenOffset,     ct->blueOffset,     ct->alphaOffset};
    VariantKey key{src->id(), c, cm ? *cm : draw::IDENTITY_COLOR_MATRIX, threshold, coverage};
    VariantEntry& e = variants()[key];
    // Stamped before the early return, otherwise a variant in steady use would age and be pruned.
    e.lastUsed = variantClock;
    if (e.result && e.version == src->version()) return e.result;
    if (!e.result || e.result->width() != src->width() || e.result->height() != src->height())
        e.result = std::make_shared<BitmapData>(src->width(), src->height(), true, 0);
    e.source = src;
    e.version = src->version();
    BitmapData* out = e.result.get();
    // The threshold compares whole alpha steps: 0.2 keeps alpha 51 and up.
    int minAlpha = threshold > 0 ? int(std::ceil(threshold * 255 - 1e-6)) : 0;
    const uint32_t* in = std::as_const(*src).data();
    uint32_t* to = out->data();
    for (int i = 0, n = src->width() * src->height(); i < n; ++i) {
        uint32_t p = in[i];
        int a = int(p >> 24);
        if (coverage) {
            // Without a threshold the whole texture counts as covered, transparent pixels
            // included. With one, a pixel is either fully covered or not at all.
            to[i] = (threshold <= 0 || a >= minAlpha) ? 0xFFFFFFFFu : 0;
            continue;
        }
        // The threshold tests the source's alpha, before the matrix or the transform can change
        // it.
        if (a < minAlpha) {
            to[i] = 0;
            continue;
        }
        if (cm) p = draw::applyColorMatrix(*cm, p);
        if (ct) p = draw::applyColorTransform(*ct, p);
        to[i] = p;
    }
    // The new version makes a renderer that holds a copy upload the pixels again.
    out->touch();
    return e.result;
}

// An entry last used at clock 5 stays up to clock 65 and is erased at 66. Each call ages the
// entries by one, so how often this is called decides how long they live.
void pruneTextureVariants() {
    ++variantClock;
    auto& v = variants();
    for (auto it = v.begin(); it != v.end();) {
        if (it->second.source.expired() || variantClock - it->second.lastUsed > 60)
            it = v.erase(it);
        else
            ++it;
    }
}

void RenderContext::drawTriangles(const BitmapDataPtr& texture, std::vector<Vertex> verts,
                                  const std::vector<int>& indices, const DrawOptions& opt) {
    if (verts.empty() || indices.size() < 3) return;
    BitmapDataPtr tex = texture;
    // Notes the source, not the variant made from it below, because the source's version is what
    // tells a kept composition that it is out of date.
    scene_.noteTexture(texture);
    const ColorTransform& ct = colorTransform;
    bool ctInTexture = false;
    if (tex) {
        if (tex->width() <= 0 || tex->height() <= 0) return;
        if (maskMode) {
            tex = textureVariant(tex, nullptr, nullptr, opt.alphaThreshold, true);
        } else if (opt.colorMatrix || opt.alphaThreshold > 0 || needsVariant(ct)) {
            // When a variant is needed just for the matrix or the threshold, the colour transform
            // stays out of it and goes into the vertices.
            ctInTexture = needsVariant(ct);
            tex = textureVariant(tex, ctInTexture ? &ct : nullptr, opt.colorMatrix, opt.alphaThreshold, false);
        }
    }
    for (auto& v : verts) {
        draw::Point p = matrix.transformPoint({v.x, v.y});
        v.x = float(p.x);
        v.y = float(p.y);
        // Coverage ignores colour. Triangles without a texture cover fully whatever their alpha,
        // while textured ones keep their vertex alpha.
        if (maskMode) {
            if (!tex) v.r = v.g = v.b = v.a = 255;
            else v.r = v.g = v.b = 255;
            continue;
        }
        // The transform is already in the pixels, so applying its multipliers here would count
        // them twice.
        if (ctInTexture) {
            v.a = clampByte(v.a * alpha);
        } else if (!tex) {
            // Without a texture the vertex colour is the final colour, so offsets fit here too:
            // 200 with multiplier 0.5 and offset 20 gives 120. The walk's alpha comes last and so
            // fades the alpha offset as well.
            v.r = clampByte(v.r * ct.redMultiplier + ct.redOffset);
            v.g = clampByte(v.g * ct.greenMultiplier + ct.greenOffset);
            v.b = clampByte(v.b * ct.blueMultiplier + ct.blueOffset);
            v.a = clampByte((v.a * ct.alphaMultiplier + ct.alphaOffset) * alpha);
        } else {
            // Offsets are absent and multipliers lie within 0 to 1 here, since needsVariant was
            // false.
            v.r = clampByte(v.r * ct.redMultiplier);
            v.g = clampByte(v.g * ct.greenMultiplier);
            v.b = clampByte(v.b * ct.blueMultiplier);
            v.a = clampByte(v.a * ct.alphaMultiplier * alpha);
        }
    }
    renderer_.drawTriangles(tex, verts.data(), int(verts.size()), indices.data(), int(indices.size()),
                            opt.smoothing);
}

void RenderContext::drawQuad(const BitmapDataPtr& texture, const Rectangle& r, const Rectangle& uv, uint32_t argb,
                             const DrawOptions& opt) {
    uint8_t a = draw::alphaOf(argb), cr = draw::redOf(argb), cg = draw::greenOf(argb),
            cb = draw::blueOf(argb);
    std::vector<Vertex> v = {
        {float(r.x), float(r.y), cr, cg, cb, a, float(uv.x), float(uv.y)},
        {float(r.right()), float(r.y), cr, cg, cb, a, float(uv.right()), float(uv.y)},
        {float(r.x), float(r.bottom()), cr, cg, cb, a, float(uv.x), float(uv.bottom())},
        {float(r.right()), float(r.bottom()), cr, cg, cb, a, float(uv.right()), float(uv.bottom())},
    };
    // The corners run top left, top right, bottom left, bottom right; both triangles share the
    // diagonal from top right to bottom left.
    static const std::vector<int> idx = {0, 1, 2, 1, 3, 2};
    drawTriangles(texture, std::move(v), idx, opt);
}

void SceneRenderer::drawTree(display::DisplayObject& root, const Matrix& base,
                             const std::vector<const display::DisplayObject*>& coverPath) {
    rootToTarget_ = base;
    // A path that does not start at this root is ignored, and the tree is then drawn in full.
    coverPath_ = !coverPath.empty() && coverPath.front() == &root ? &coverPath : nullptr;
    drawObject(root, base, 1.0, ColorTransform{}, false);
    // The path belongs to the caller, so the pointer must not outlive this call.
    coverPath_ = nullptr;
}

void SceneRenderer::drawAs(display::DisplayObject& o, const Matrix& m, const ColorTransform& ct, bool maskMode) {
    // Masks may sit elsewhere in the tree and are placed through the root, so this works out where
    // the root lands when the object is drawn at m. An object at x 100 drawn at x 10 shifts the
    // root by -90, and a mask at x 120 lands at 30. Calling drawContent directly leaves out the
    // object's own visibility, alpha and transforms.
    rootToTarget_ = o.getTransformationMatrix(nullptr).inverted().concatenated(m);
    drawContent(o, m, 1.0, ct, maskMode);
}

void SceneRenderer::drawObject(display::DisplayObject& o, const Matrix& parent, double alpha,
                               const ColorTransform& parentCt, bool maskMode) {
    if (coverPath_) {
        if (&o == coverPath_->back()) coverPath_ = nullptr;  // the cover, and all after it, are drawn
        else if (std::find(coverPath_->begin(), coverPath_->end(), &o) == coverPath_->end()) return;  // beneath it
    }
    if (!o.visible()) return;
    // A mask object shows nothing by itself; it is drawn while its coverage is being composed.
    if (o.isMask() && !maskMode) return;
    double a = alpha * o.alpha();
    // An alpha of 0 does not end the walk in mask mode, where the inherited alpha is not applied
    // to the coverage.
    if (a <= 0 && !maskMode) return;
    Matrix m = o.transformationMatrix().concatenated(parent);
    ColorTransform ct = parentCt;
    ct.concat(o.colorTransform());
    drawContent(o, m, a, ct, maskMode);
}

void SceneRenderer::drawContent(display::DisplayObject& o, const Matrix& m, double alpha, const ColorTransform& ct,
                                bool maskMode) {
    if (!maskMode) {
        // Filters come first because they are the outer step: the nested walk skips them, finds
        // the mask, and so filters the masked picture. Without the noFilters_ and noMask_ checks
        // an object would be composed inside itself without end.
        if (!o.filters().empty() && noFilters_ != &o) return drawFiltered(o, m, alpha, ct);
        if (o.mask() && noMask_ != &o) return drawMasked(o, m, alpha, ct);
    }
    RenderContext ctx(renderer_, *this);
    ctx.matrix = m;
    ctx.alpha = alpha;
    ctx.colorTransform = ct;
    ctx.maskMode = maskMode;
    if (!coverPath_) o.render(ctx);  // on the way to the cover, only children may show
    if (auto* c = dynamic_cast<display::DisplayObjectContainer*>(&o)) {
        // Loops over a copy, so that a change to the child list during drawing cannot invalidate
        // the iteration.
        auto kids = c->children();
        for (auto& k : kids) drawObject(*k, m, alpha, ct, maskMode);
    }
}

// What a composed subtree was drawn from, and the result: redrawn only when
// the subtree (or its mask) changed, when it lands elsewhere on the target
// or in other colours, or when a picture it showed was drawn into.
struct SceneRenderer::Composite {
    Matrix matrix;
    ColorTransform ct;
    Rectangle region;
    uint64_t tree = 0;
    // The other effect that was left out: the mask for a filtered composite, the filters for a
    // masked one.
    bool skipMask = false;
    std::vector<TextureUse> textures;
    BitmapDataPtr pixels;
    BitmapDataPtr result;  // what is drawn: the pixels filtered, or masked
    std::unique_ptr<SdlRenderer> renderer;  // draws into `pixels`, keeps its textures between frames

    // Alpha is not compared, because it is applied when the kept result is drawn; an object that
    // just fades is not composed again. A noted picture that no longer exists counts as changed.
    bool holds(const Matrix& m, const ColorTransform& c, const Rectangle& r, uint64_t t, bool skip) const {
        if (!pixels || matrix != m || !(ct == c) || region != r || tree != t || skipMask != skip) return false;
        for (auto& u : textures) {
            auto b = u.bitmap.lock();
            if (!b || b->version() != u.version) return false;
        }
        return true;
    }
    void keep(const Matrix& m, const ColorTransform& c, const Rectangle& r, uint64_t t, bool skip) {
        matrix = m, ct = c, region = r, tree = t, skipMask = skip;
    }
    // A cleared bitmap of the region's size with its renderer.
    bool prepare(int w, int h) {
        if (!pixels || pixels->width() != w || pixels->height() != h) {
            // The old renderer draws into the old bitmap, so it is released before that bitmap is
            // replaced.
            renderer.reset();
            pixels = std::make_shared<BitmapData>(w, h, true, 0);
            renderer = SdlRenderer::forBitmap(*pixels);
        }
        // False when no renderer could be made, and the callers then draw nothing. A bitmap kept
        // at the same size still holds its old pixels here; compose clears them.
        return renderer != nullptr;
    }
};

struct SceneRenderer::Composites : display::DisplayObject::RenderCache {
    // The cover is the mask's coverage, kept with the masked object rather than with the mask. An
    // object with both effects uses all three, the masked picture being drawn into the filtered
    // one.
    Composite filtered, masked, cover;
};

CompositeStats& compositeStats() {
    static CompositeStats stats;
    return stats;
}

void SceneRenderer::noteTexture(const BitmapDataPtr& texture) {
    // uses_ is null unless this walk composes, so textures drawn straight to the target are not
    // recorded.
    if (uses_ && texture) uses_->push_back({texture, texture->version()});
}

void SceneRenderer::noteTextures(const std::vector<TextureUse>& list) {
    if (uses_) uses_->insert(uses_->end(), list.begin(), list.end());
}

SceneRenderer::Composites& SceneRenderer::compositesOf(display::DisplayObject& o) {
    auto& slot = o.renderCache();
    // A cache of another type in the slot is replaced by an empty one.
    if (auto* c = dynamic_cast<Composites*>(slot.get())) return *c;
    slot = std::make_unique<Composites>();
    return static_cast<Composites&>(*slot);
}

// Needs a successful prepare first, and keep afterwards to record what was drawn. The nested walk
// starts at alpha 1, so overlapping parts of the subtree do not show through one another when the
// result is faded.
void SceneRenderer::compose(Composite& into, display::DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                            bool maskMode, const display::DisplayObject* skipFiltersOf,
                            const display::DisplayObject* skipMaskOf) {
    into.textures.clear();
    into.renderer->beginFrame(0);
    {
        SceneRenderer scene(*into.renderer);
        scene.skipEffects(skipFiltersOf, skipMaskOf);
        scene.uses_ = &into.textures;
        scene.drawAs(o, m, ct, maskMode);
    }
    into.renderer->endFrame();
    // Blending leaves the colours multiplied by alpha, while filters and masking read them
    // unmultiplied.
    unpremultiply(*into.pixels);
    ++compositeStats().drawn;
}

void SceneRenderer::drawFiltered(display::DisplayObject& o, const Matrix& m, double alpha, const ColorTransform& ct) {
    Rectangle b = m.transformRect(o.getBounds(&o));
    // Each filter may enlarge the area, so the next one starts from the enlarged rectangle.
    for (auto& f : o.filters()) b = f->generateRect(b);
    double pad = 64;
    // Content slightly outside the target is composed too, as a filter can carry it into view. For
    // a target 800 wide the limit runs from -64 to 864.
    Rectangle limit{-pad, -pad, renderer_.width() + 2 * pad, renderer_.height() + 2 * pad};
    Rectangle region = roundOut(b.intersection(limit));
    if (region.isEmpty()) return;
    auto& c = compositesOf(o).filtered;
    const bool skipMask = noMask_ == &o;
    BitmapDataPtr out;
    if (c.holds(m, ct, region, o.treeVersion(), skipMask) && c.result) {
        out = c.result;
        ++compositeStats().reused;
    } else {
        if (!c.prepare(int(region.width), int(region.height))) return;
        Matrix lm = m;
        // Moves the region's corner to pixel 0, 0 of the composition.
        lm.translate(-region.x, -region.y);
        compose(c, o, lm, ct, false, &o, noMask_);
        out = c.pixels;
        // Filters run in list order, each reading the output of the one before.
        for (auto& f : o.filters()) out = f->apply(*out);
        c.result = out;
        c.keep(m, ct, region, o.treeVersion(), skipMask);
    }
    // Also needed on reuse: an enclosing composition must learn which pictures lie inside this
    // one, or it would miss their changes.
    noteTextures(c.textures);
    RenderContext ctx(renderer_, *this);
    ctx.alpha = alpha;
    // The region is already in target pixels and ct is already in the composition, so alpha is all
    // that the context still adds.
    ctx.drawQuad(out, region);
}

void SceneRenderer::drawMasked(display::DisplayObject& o, const Matrix& m, double alpha, const ColorTransform& ct) {
    auto mask = o.mask();
    // A mask with a parent is placed by its own position in the tree; one without a parent lies in
    // the space of the object it masks.
    Matrix mm = mask->parent() ? mask->getTransformationMatrix(nullptr).concatenated(rootToTarget_)
                               : mask->transformationMatrix().concatenated(m);
    Rectangle target{0, 0, double(renderer_.width()), double(renderer_.height())};
    // Nothing shows outside the mask, so its bounds within the target are all that has to be
    // composed.
    Rectangle region = roundOut(mm.transformRect(mask->getBounds(mask.get())).intersection(target));
    if (region.isEmpty()) return;
    int w = int(region.width), h = int(region.height);
    auto& all = compositesOf(o);
    auto& c = all.masked;
    auto& k = all.cover;
    const bool skipFilters = noFilters_ == &o;
    // Checked apart from the content, so that a change inside the object does not redraw its mask.
    const bool coverHolds = k.holds(mm, ColorTransform{}, region, mask->treeVersion(), false);
    if (coverHolds && c.holds(m, ct, region, o.treeVersion(), skipFilters) && c.result) {
        ++compositeStats().reused;
    } else {
        if (!coverHolds) {
            if (!k.prepare(w, h)) return;
            Matrix km = mm;
            km.translate(-region.x, -region.y);
            compose(k, *mask, km, ColorTransform{}, true, nullptr, nullptr);
            k.keep(mm, ColorTransform{}, region, mask->treeVersion(), false);
        }
        if (!c.prepare(w, h)) return;
        Matrix cm = m;
        cm.translate(-region.x, -region.y);
        // Leaves out this object's mask, which the loop below applies, and passes on a filter
        // exclusion set by drawFiltered.
        compose(c, o, cm, ct, false, noFilters_, &o);
        // The content's alpha times the mask's coverage, in a bitmap of its
        // own: the composed content stays as drawn.
        if (!c.result || c.result->width() != w || c.result->height() != h)
            c.result = std::make_shared<BitmapData>(w, h, true, 0);
        const uint32_t* in = std::as_const(*c.pixels).data();
        const uint32_t* cover = std::as_const(*k.pixels).data();
        uint32_t* out = c.result->data();
        for (int i = 0; i < w * h; ++i) {
            uint32_t p = in[i];
            // Content alpha 200 under coverage 128 gives 200 * 128 / 255 = 100. The colour bytes
            // stay as they are because they are not multiplied by alpha.
            uint32_t a = (p >> 24) * (cover[i] >> 24) / 255;
            out[i] = (a << 24) | (p & 0xFFFFFF);
        }
        c.result->touch();
        c.keep(m, ct, region, o.treeVersion(), skipFilters);
    }
    noteTextures(c.textures);
    noteTextures(k.textures);
    RenderContext ctx(renderer_, *this);
    ctx.alpha = alpha;
    ctx.drawQuad(c.result, region, {0, 0, 1, 1}, 0xFFFFFFFF, DrawOptions{false});
}

void drawIntoBitmap(BitmapData& target, display::DisplayObject& object, const Matrix& m, const ColorTransform& ct,
                    bool maskMode, const display::DisplayObject* skipFiltersOf,
                    const display::DisplayObject* skipMaskOf) {
    if (target.width() <= 0 || target.height() <= 0) return;
    premultiply(target);
    {
        // No beginFrame here: it would fill the bitmap and lose the picture that the object is to
        // be blended over.
        auto r = SdlRenderer::forBitmap(target);
        if (r) {
            SceneRenderer scene(*r);
            scene.skipEffects(skipFiltersOf, skipMaskOf);
            scene.drawAs(object, m, ct, maskMode);
            r->endFrame();
        }
    }
    // Runs even when no renderer could be made, since the pixels were already multiplied by alpha
    // above.
    unpremultiply(target);
}

}  // namespace platform::render
