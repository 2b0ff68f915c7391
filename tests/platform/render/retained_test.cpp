// The retained software renderer: a frame drawn only where its calls differ
// from the last frame's gives the pixels of the same frame drawn whole, and
// draws no more than it must.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/draw/BitmapData.hpp"
#include "platform/render/Damage.hpp"
#include "platform/render/SdlRenderer.hpp"

using platform::draw::BitmapData;
using platform::draw::Vertex;
using platform::render::Damage;
using platform::render::PixelRect;
using platform::render::SdlRenderer;

namespace {

constexpr int W = 320, H = 200;

// One draw call of a test frame.
struct Item {
    std::shared_ptr<BitmapData> texture;  // null: the vertices' colour
    float x0, y0, x1, y1;
    uint8_t alpha = 255;
    bool smoothing = true;
    float turn = 0;  // radians about the centre
};

std::shared_ptr<BitmapData> picture(int w, int h, uint32_t seed) {
    auto b = std::make_shared<BitmapData>(w, h, true, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t v = (uint32_t(x) * 2654435761u) ^ (uint32_t(y) * 40503u) ^ seed;
            b->setPixel32(x, y, (0x60u + (v >> 25)) << 24 | (v & 0xFFFFFF));
        }
    return b;
}

void drawItems(SdlRenderer& r, const std::vector<Item>& items) {
    r.beginFrame(0xFF204060);
    static const int idx[6] = {0, 1, 2, 1, 3, 2};
    for (const Item& it : items) {
        float cx = (it.x0 + it.x1) / 2, cy = (it.y0 + it.y1) / 2;
        float c = std::cos(it.turn), s = std::sin(it.turn);
        auto at = [&](float x, float y, float u, float v) {
            float dx = x - cx, dy = y - cy;
            return Vertex{cx + dx * c - dy * s, cy + dx * s + dy * c, 200, 220, 255, it.alpha, u, v};
        };
        Vertex v[4] = {at(it.x0, it.y0, 0, 0), at(it.x1, it.y0, 1, 0), at(it.x0, it.y1, 0, 1), at(it.x1, it.y1, 1, 1)};
        r.drawTriangles(it.texture, v, 4, idx, 6, it.smoothing);
    }
    r.endFrame();
}

// The same frames drawn by a retained renderer and by one that draws each
// whole: every frame's pixels must be equal.
struct Pair {
    BitmapData kept{W, H, true, 0}, whole{W, H, true, 0};
    std::unique_ptr<SdlRenderer> retained = SdlRenderer::forBitmap(kept);
    std::unique_ptr<SdlRenderer> full = SdlRenderer::forBitmap(whole);
    Pair() { retained->setRetained(true); }
    // The share of the target the retained renderer drew for this frame.
    double draw(const std::vector<Item>& items) {
        retained->resetStats();
        drawItems(*retained, items);
        drawItems(*full, items);
        return double(retained->stats().pixelsDrawn) / (W * H);
    }
    int differing() const {
        int n = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) n += kept.getPixel32(x, y) != whole.getPixel32(x, y);
        return n;
    }
};

}  // namespace

TEST(RetainedRenderer, FramesOfMovedAddedRemovedAndReorderedCallsMatchWholeFrames) {
    auto a = picture(64, 48, 1), b = picture(40, 40, 2), c = picture(300, 180, 3);
    std::vector<Item> items = {
        {c, -20, -10, 330, 215},            // a background scaled past the edges
        {a, 30, 30, 110, 90},               // scaled up
        {b, 100, 60, 140, 100, 200},        // unscaled, translucent
        {nullptr, 150, 20, 200, 70, 160},   // a plain colour
        {b, 200, 100, 260, 160, 255, true, 0.4f},  // turned
        {a, 60, 120, 124, 168, 255, false},  // unscaled, nearest
    };
    Pair p;
    struct Step {
        const char* what;
        std::function<void(std::vector<Item>&)> change;
        double maxShare;  // of the target drawn again
    };
    const std::vector<Step> steps = {
        {"first frame", [](auto&) {}, 1.0},
        {"nothing changed", [](auto&) {}, 0.0},
        {"one picture moved by a fraction", [](auto& v) { v[2].x0 += 0.4f, v[2].x1 += 0.4f; }, 0.1},
        {"one picture moved across another", [](auto& v) { v[1].x0 += 50, v[1].x1 += 50; }, 0.3},
        {"a call added in the middle", [&](auto& v) { v.insert(v.begin() + 3, Item{a, 10, 150, 50, 190}); }, 0.1},
        {"a call removed", [](auto& v) { v.erase(v.begin() + 4); }, 0.1},
        {"two overlapping calls swapped", [](auto& v) { std::swap(v[1], v[2]); }, 0.3},
        {"a picture's pixels written", [&](auto&) { b->setPixel32(5, 5, 0xFF00FF00); }, 0.3},
        {"a turn and an alpha changed", [](auto& v) { v.back().alpha = 128, v[3].turn = 0.2f; }, 0.4},
        {"the picture behind all moved", [](auto& v) { v[0].x0 -= 3; }, 1.0},
        {"many small changes", [](auto& v) {
             for (int i = 0; i < 12; ++i) v.push_back(Item{nullptr, float(i * 25), 185, float(i * 25 + 6), 191});
         }, 0.6},
        {"all removed", [](auto& v) { v.clear(); }, 1.0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change(items);
        double share = p.draw(items);
        EXPECT_EQ(p.differing(), 0);
        EXPECT_LE(share, s.maxShare);
        EXPECT_EQ(p.retained->frameChanged(), share > 0);
    }
}

TEST(RetainedRenderer, InvalidatedDrawsWholeAndUnretainedAlwaysDoes) {
    auto a = picture(32, 32, 4);
    std::vector<Item> items = {{a, 10, 10, 60, 60}};
    Pair p;
    p.draw(items);
    EXPECT_EQ(p.draw(items), 0.0);
    p.retained->invalidate();
    EXPECT_EQ(p.draw(items), 1.0);
    EXPECT_EQ(p.differing(), 0);
    p.full->resetStats();
    drawItems(*p.full, items);
    EXPECT_EQ(p.full->stats().pixelsDrawn, uint64_t(W * H));
    EXPECT_TRUE(p.full->frameChanged());
}

TEST(Damage, JoinsTouchingRectanglesAndKeepsAtMostItsLimit) {
    Damage d(3);
    d.add({0, 0, 10, 10});
    d.add({10, 0, 20, 10});  // shares an edge: joined
    ASSERT_EQ(d.rects().size(), 1u);
    EXPECT_EQ(d.rects()[0], (PixelRect{0, 0, 20, 10}));
    d.add({100, 100, 110, 110});
    d.add({200, 0, 210, 10});
    d.add({0, 100, 5, 105});  // a fourth: the cheapest pair is joined
    EXPECT_EQ(d.rects().size(), 3u);
    d.add({5, 5, 205, 105});  // reaches every one: all become one
    ASSERT_EQ(d.rects().size(), 1u);
    EXPECT_EQ(d.rects()[0], (PixelRect{0, 0, 210, 110}));
    d.add({});
    EXPECT_EQ(d.area(), 210 * 110);
    for (size_t i = 0; i < d.rects().size(); ++i)
        for (size_t j = i + 1; j < d.rects().size(); ++j) EXPECT_FALSE(d.rects()[i].intersects(d.rects()[j]));
}
