/*
 * Searches a display tree from front to back for one bitmap that hides whatever is painted before
 * it. opaqueCover starts with an empty path, and covers carries the combined matrix down while
 * keeping the path in step with the branch it is on: a container is pushed before its children are
 * tried and popped when none of them covers. The first bitmap that fits ends the search.
 */
#include "platform/render/Cover.hpp"

#include "platform/display/Shape.hpp"

namespace platform::render {

namespace {

using draw::Matrix;

// Nothing on the way changes how opaque the pixels come out.
bool drawsAsIs(const display::DisplayObject& o) {
    if (!o.visible() || o.isMask() || o.alpha() < 1 || o.mask() || !o.filters().empty()) return false;
    const auto& ct = o.colorTransform();
    return ct.alphaMultiplier == 1 && ct.alphaOffset == 0;
}

bool covers(const display::DisplayObject& o, const Matrix& parent, const draw::Rectangle& area,
            std::vector<const display::DisplayObject*>& path) {
    if (!drawsAsIs(o)) return false;
    Matrix m = o.transformationMatrix().concatenated(parent);
    if (auto* bitmap = dynamic_cast<const display::Bitmap*>(&o)) {
        const auto& data = bitmap->bitmapData();
        if (!data || data->disposed() || data->width() <= 0 || data->height() <= 0) return false;
        if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;  // upright, not mirrored
        // Edges of the bitmap after scaling. One 100 pixels wide with m.a 2 and m.tx -10 spans -10
        // to 190, so it covers an area from 0 to 180 but not one to 200.
        double x0 = m.tx, y0 = m.ty, x1 = m.tx + m.a * data->width(), y1 = m.ty + m.d * data->height();
        if (x0 <= area.x && y0 <= area.y && x1 >= area.right() && y1 >= area.bottom() && data->opaque()) {
            path.push_back(&o);
            return true;
        }
        return false;
    }
    auto* container = dynamic_cast<const display::DisplayObjectContainer*>(&o);
    if (!container) return false;
    const auto& children = container->children();
    path.push_back(&o);
    // Children are painted in list order, so the last one lies on top and is tried first.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (*it && covers(**it, m, area, path)) return true;
    path.pop_back();
    return false;
}

}  // namespace

std::vector<const display::DisplayObject*> opaqueCover(const display::DisplayObject& root, double width,
                                                       double height) {
    return opaqueCover(root, draw::Rectangle{0, 0, width, height});
}

std::vector<const display::DisplayObject*> opaqueCover(const display::DisplayObject& root, const draw::Rectangle& area) {
    std::vector<const display::DisplayObject*> path;
    // An empty area gives an empty path, which drawTree takes as no cover.
    if (!area.isEmpty()) covers(root, Matrix{}, area, path);
    return path;
}

}  // namespace platform::render
