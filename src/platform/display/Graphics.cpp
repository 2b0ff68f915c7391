/*
 * Records drawing calls as polygons and line segments and turns them into triangles in render().
 * Each fill or line copies the style current when it is added, so later style calls leave it
 * alone. Segments from lineTo() are stored at once, but the path's fill waits for flushPath(),
 * which runs before a fill style changes, before a new path or shape starts, and before rendering.
 * Changes to the picture are passed to the owner through changed(), which asks it to redraw.
 */
#include "platform/display/Graphics.hpp"

#include <algorithm>
#include <array>
#include <numbers>

#include "platform/display/DisplayObject.hpp"
#include "platform/draw/DrawContext.hpp"

namespace platform::display {

namespace {
using std::numbers::pi;

// Appends steps + 1 points, both ends included: a quarter turn in 8 steps gives 9 points.
void arc(std::vector<Point>& out, double cx, double cy, double rx, double ry, double from, double to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        double t = from + (to - from) * i / steps;
        out.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
}

// Even-odd test: counts the edges that a ray from p towards greater x crosses. In a square from 0
// to 10, the point (5,5) crosses only the side at x = 10, so it is inside. The first condition
// also rules out horizontal edges, for which the division would be by zero.
bool inPolygon(const std::vector<Point>& poly, Point p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point &a = poly[i], &b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}
}  // namespace

void Graphics::changed() {
    if (owner_) owner_->setRequiresRedraw();
}

void Graphics::clear() {
    fills_.clear();
    lines_.clear();
    path_.clear();
    filling_ = false;
    lineThickness_ = std::numeric_limits<double>::quiet_NaN();
    changed();
}

void Graphics::beginFill(uint32_t rgb, double alpha) {
    // The open path must be filled in the old style before that style is replaced.
    flushPath();
    filling_ = true;
    fillStyle_ = Fill{};
    fillStyle_.rgb = rgb & 0xFFFFFF;
    fillStyle_.alpha = std::clamp(alpha, 0.0, 1.0);
}

void Graphics::beginBitmapFill(BitmapDataPtr bitmap, const Matrix* matrix, bool repeat, bool smooth) {
    flushPath();
    // Read before the move below, which leaves the parameter null. A null bitmap turns filling
    // off.
    filling_ = bitmap != nullptr;
    fillStyle_ = Fill{};
    fillStyle_.bitmap = std::move(bitmap);
    if (matrix) fillStyle_.bitmapMatrix = *matrix;
    fillStyle_.repeat = repeat;
    fillStyle_.smooth = smooth;
}

void Graphics::endFill() {
    flushPath();
    filling_ = false;
}

// Does not flush the path: segments already drawn carry their own style. Zero is not "off";
// addLine() raises it to a width of 1.
void Graphics::lineStyle(double thickness, uint32_t rgb, double alpha) {
    lineThickness_ = thickness;
    lineRgb_ = rgb & 0xFFFFFF;
    lineAlpha_ = std::clamp(alpha, 0.0, 1.0);
}

void Graphics::moveTo(double x, double y) {
    flushPath();
    path_ = {{x, y}};
}

void Graphics::lineTo(double x, double y) {
    // A path without a moveTo() starts at the origin.
    if (path_.empty()) path_.push_back({0, 0});
    Point a = path_.back();
    path_.push_back({x, y});
    if (!std::isnan(lineThickness_)) addLine(a, {x, y});
    changed();
}

void Graphics::addLine(Point a, Point b) {
    lines_.push_back({a, b, std::max(1.0, lineThickness_), lineRgb_, lineAlpha_});
}

void Graphics::addFill(std::vector<Point> polygon) {
    Fill f = fillStyle_;
    f.polygon = std::move(polygon);
    fills_.push_back(std::move(f));
}

// Ends the current path. Three points are the least that enclose an area; the polygon closes
// itself, with no need to repeat the first point. The path is cleared in every case, so it cannot
// be filled twice.
void Graphics::flushPath() {
    if (filling_ && path_.size() >= 3) {
        addFill(path_);
        changed();
    }
    path_.clear();
}

void Graphics::addShape(std::vector<Point> poly, bool closed) {
    flushPath();
    if (filling_) addFill(poly);
    if (!std::isnan(lineThickness_)) {
        for (size_t i = 0; i + 1 < poly.size(); ++i) addLine(poly[i], poly[i + 1]);
        // The loop joins neighbours only; this adds the closing side. A rectangle gets three lines
        // from the loop and its fourth here.
        if (closed && poly.size() > 2) addLine(poly.back(), poly.front());
    }
    changed();
}

void Graphics::drawRect(double x, double y, double w, double h) {
    addShape({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, true);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    if (std::isnan(eh)) eh = ew;
    // Radii are half the ellipse size, capped at half the side so that opposite corners cannot
    // overlap: an ellipse width of 20 on a side of 100 gives 10, on a side of 12 it gives 6.
    double rx = std::min(std::abs(ew) / 2, std::abs(w) / 2), ry = std::min(std::abs(eh) / 2, std::abs(h) / 2);
    if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
    std::vector<Point> p;
    int steps = 8;
    // The corners must follow one another around the outline, since the straight sides come only
    // from joining the end of one arc to the start of the next.
    arc(p, x + w - rx, y + ry, rx, ry, -pi / 2, 0, steps);
    arc(p, x + w - rx, y + h - ry, rx, ry, 0, pi / 2, steps);
    arc(p, x + rx, y + h - ry, rx, ry, pi / 2, pi, steps);
    arc(p, x + rx, y + ry, rx, ry, pi, 1.5 * pi, steps);
    addShape(std::move(p), true);
}

void Graphics::drawCircle(double x, double y, double r) { drawEllipse(x - r, y - r, 2 * r, 2 * r); }

void Graphics::drawEllipse(double x, double y, double w, double h) {
    std::vector<Point> p;
    int steps = std::clamp(int(std::max(w, h) / 2), 16, 64);
    // Stops one step short of the full turn, because the closing side leads back to the first
    // point. A width and height of 100 give 50 steps, so 50 points spaced a fiftieth of a turn
    // apart.
    arc(p, x + w / 2, y + h / 2, w / 2, h / 2, 0, 2 * pi * (steps - 1) / steps, steps - 1);
    addShape(std::move(p), true);
}

Rectangle Graphics::bounds() const {
    Rectangle r;
    for (auto& f : fills_) r = r.united(boundsOf(f.polygon));
    for (auto& l : lines_) {
        double h = l.thickness / 2;
        Rectangle lb = boundsOf(std::array<Point, 2>{l.a, l.b});
        r = r.united({lb.x - h, lb.y - h, lb.width + 2 * h, lb.height + 2 * h});
    }
    // The open path counts as well, as render() will flush it into a fill.
    if (path_.size() >= 3 && filling_) r = r.united(boundsOf(path_));
    return r;
}

// Tests geometry only: a fill or line with alpha 0 is hit too.
bool Graphics::hitTest(Point p) const {
    for (auto& f : fills_)
        if (inPolygon(f.polygon, p)) return true;
    for (auto& l : lines_) {
        double dx = l.b.x - l.a.x, dy = l.b.y - l.a.y, len2 = dx * dx + dy * dy;
        // Position of the nearest point along the segment, held between its ends; a zero-length
        // line is measured from its single point. For (0,0) to (10,0) with thickness 4, the point
        // (12,1) gives t = 1 and a distance of about 2.24, over the limit of 2, so it misses.
        double t = len2 > 0 ? std::clamp(((p.x - l.a.x) * dx + (p.y - l.a.y) * dy) / len2, 0.0, 1.0) : 0;
        if (std::hypot(p.x - (l.a.x + t * dx), p.y - (l.a.y + t * dy)) <= l.thickness / 2) return true;
    }
    return false;
}

void Graphics::render(draw::DrawContext& ctx) {
    flushPath();
    for (auto& f : fills_) {
        if (f.polygon.size() < 3) continue;
        std::vector<int> idx;
        // A fan of triangles around point 0: four points give 0,1,2 and 0,2,3.
        for (int i = 1; i + 1 < int(f.polygon.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
        std::vector<draw::Vertex> v;
        if (f.bitmap) {
            Rectangle b = boundsOf(f.polygon);
            int w = std::max(1, int(std::ceil(b.width))), h = std::max(1, int(std::ceil(b.height)));
            // Size and version are enough to check, since the polygon and matrix of a stored fill
            // do not change.
            if (!f.tiled || f.tiled->width() != w || f.tiled->height() != h ||
                f.tiledVersion != f.bitmap->version()) {
                // Lay the bitmap over the bounds once, drawn as one texture;
                // again, in place, when the bitmap is redrawn.
                if (!f.tiled || f.tiled->width() != w || f.tiled->height() != h)
                    f.tiled = std::make_shared<BitmapData>(w, h, true, 0);
                else
                    std::fill_n(f.tiled->data(), size_t(w) * h, 0u);
                f.tiledVersion = f.bitmap->version();
                Matrix inv = f.bitmapMatrix.inverted();
                int bw = f.bitmap->width(), bh = f.bitmap->height();
                uint32_t* tiled = f.tiled->data();
                for (int y = 0; y < h && bw > 0 && bh > 0; ++y)
                    for (int x = 0; x < w; ++x) {
                        // Goes from the centre of each target pixel back through the inverse
                        // matrix to the bitmap pixel that covers it.
                        Point s = inv.transformPoint({b.x + x + 0.5, b.y + y + 0.5});
                        int sx = int(std::floor(s.x)), sy = int(std::floor(s.y));
                        if (f.repeat) {
                            // The remainder of a negative number is negative in C++, hence the
                            // second step: -1 with a width of 4 gives -1, then 3. The loop
                            // condition keeps bw and bh above zero here.
                            sx = ((sx % bw) + bw) % bw;
                            sy = ((sy % bh) + bh) % bh;
                        } else {
                            sx = std::clamp(sx, 0, bw - 1);
                            sy = std::clamp(sy, 0, bh - 1);
                        }
                        tiled[size_t(y) * w + x] = f.bitmap->getPixel32(sx, sy);
                    }
                f.tiled->touch();
            }
            // Texture coordinates divide by the rounded-up size, not the exact bounds, to keep one
            // texel per unit: a width of 10.5 has an 11-pixel texture and ends at 10.5 / 11.
            for (auto& p : f.polygon)
                v.push_back({float(p.x), float(p.y), 255, 255, 255, 255, float((p.x - b.x) / w),
                             float((p.y - b.y) / h)});
            ctx.drawTriangles(f.tiled, std::move(v), idx, draw::DrawOptions{f.smooth});
        } else {
            uint8_t a = uint8_t(std::lround(f.alpha * 255));
            for (auto& p : f.polygon)
                v.push_back({float(p.x), float(p.y), redOf(f.rgb), greenOf(f.rgb), blueOf(f.rgb), a, 0, 0});
            ctx.drawTriangles(nullptr, std::move(v), idx);
        }
    }
    for (auto& l : lines_) {
        double dx = l.b.x - l.a.x, dy = l.b.y - l.a.y, len = std::hypot(dx, dy);
        // A line without length has no direction, and the divisions below would be by zero.
        if (len <= 0) continue;
        // (nx, ny) is perpendicular to the line and half the thickness long. A line from (0,0) to
        // (10,0) with thickness 4 becomes a quad from x = -2 to 12 and y = -2 to 2, once its ends
        // are extended.
        double h = l.thickness / 2, nx = -dy / len * h, ny = dx / len * h;
        // Extend by half the thickness so corners close.
        double ex = dx / len * h, ey = dy / len * h;
        Point a{l.a.x - ex, l.a.y - ey}, b{l.b.x + ex, l.b.y + ey};
        uint8_t al = uint8_t(std::lround(l.alpha * 255));
        uint8_t r = redOf(l.rgb), g = greenOf(l.rgb), bl = blueOf(l.rgb);
        std::vector<draw::Vertex> v = {{float(a.x + nx), float(a.y + ny), r, g, bl, al, 0, 0},
                                         {float(b.x + nx), float(b.y + ny), r, g, bl, al, 0, 0},
                                         {float(b.x - nx), float(b.y - ny), r, g, bl, al, 0, 0},
                                         {float(a.x - nx), float(a.y - ny), r, g, bl, al, 0, 0}};
        ctx.drawTriangles(nullptr, std::move(v), {0, 1, 2, 0, 2, 3});
    }
}

}  // namespace platform::display
