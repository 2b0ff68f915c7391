#pragma once
#include <cstdint>
#include <vector>

namespace platform::render {

// A rectangle of whole target pixels: x0 ≤ x < x1, y0 ≤ y < y1.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int64_t area() const { return empty() ? 0 : int64_t(x1 - x0) * (y1 - y0); }
    bool intersects(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    // Overlapping or sharing an edge.
    bool touches(const PixelRect& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    PixelRect united(const PixelRect& o) const;
    PixelRect intersected(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

// The part of a frame that changed since the last one: a few rectangles
// that together hold every changed pixel. Rectangles that touch become
// one; past `maxRects` the two whose union adds the least area are joined.
class Damage {
public:
    explicit Damage(int maxRects = 8) : maxRects_(maxRects) {}
    void add(PixelRect r);
    const std::vector<PixelRect>& rects() const { return rects_; }
    bool empty() const { return rects_.empty(); }
    int64_t area() const;
    void clear() { rects_.clear(); }

private:
    int maxRects_;
    std::vector<PixelRect> rects_;
};

}  // namespace platform::render
