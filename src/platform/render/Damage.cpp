/*
 * Keeps a short list of changed rectangles, no two of which overlap or touch. add merges the new
 * rectangle with those it touches, appends it, then joins pairs while the list is longer than
 * maxRects_. area relies on that separation to sum without counting a pixel twice.
 */
#include "platform/render/Damage.hpp"

#include <algorithm>
#include <limits>

namespace platform::render {

PixelRect PixelRect::united(const PixelRect& o) const {
    // An empty rectangle may have corners anywhere, and they must not stretch the union.
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect PixelRect::intersected(const PixelRect& o) const {
    PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return r.empty() ? PixelRect{} : r;
}

void Damage::add(PixelRect r) {
    if (r.empty()) return;
    // A union may reach rectangles it did not touch before: join until
    // no two touch.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects_.size(); ++i) {
            if (!rects_[i].touches(r)) continue;
            r = r.united(rects_[i]);
            rects_.erase(rects_.begin() + long(i));
            joined = true;
            break;
        }
    }
    rects_.push_back(r);
    while (int(rects_.size()) > maxRects_) {
        size_t bi = 0, bj = 1;
        int64_t best = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < rects_.size(); ++i)
            for (size_t j = i + 1; j < rects_.size(); ++j) {
                // The unchanged pixels a join would add: two 10 by 10 squares with a gap of 10
                // between them give 300 - 100 - 100 = 100.
                int64_t grow = rects_[i].united(rects_[j]).area() - rects_[i].area() - rects_[j].area();
                if (grow < best) best = grow, bi = i, bj = j;
            }
        PixelRect u = rects_[bi].united(rects_[bj]);
        // bj is the larger index, so erasing it first leaves bi valid.
        rects_.erase(rects_.begin() + long(bj));
        rects_.erase(rects_.begin() + long(bi));
        add(u);  // the union may touch others now
    }
}

int64_t Damage::area() const {
    int64_t a = 0;
    for (const auto& r : rects_) a += r.area();
    return a;
}

}  // namespace platform::render
