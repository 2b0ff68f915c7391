// SDL's software renderer on the rectangles that its triangle rasterizer
// mishandles: large textured quads stretched unevenly over the whole target,
// flipped, turned, crossing the target's edge, and untextured rectangles cut
// by it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/draw/BitmapData.hpp"
#include "platform/render/SdlRenderer.hpp"

using platform::draw::BitmapData;
using platform::draw::Vertex;
using platform::render::SdlRenderer;

namespace {

// Colours are 0xAARRGGBB and compared whole, alpha included. The target's bitmap starts as 0, so
// BACKGROUND, an opaque black, also shows that the frame was cleared.
constexpr uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF, WHITE = 0xFFFFFFFF;
constexpr uint32_t BACKGROUND = 0xFF000000;

// An 800 × 600 picture of four coloured quarters: red, green / blue, white.
std::shared_ptr<BitmapData> quarters() {
    // The colours meet at x = 400 and y = 300, which are texture coordinates u = 0.5 and v = 0.5;
    // the tests choose a single colour by staying on one side of these.
    auto b = std::make_shared<BitmapData>(800, 600, true, 0);
    b->fillRect({0, 0, 400, 300}, RED);
    b->fillRect({400, 0, 400, 300}, GREEN);
    b->fillRect({0, 300, 400, 300}, BLUE);
    b->fillRect({400, 300, 400, 300}, WHITE);
    return b;
}

// Corners top-left, top-right, bottom-left, bottom-right of x0..x1 × y0..y1,
// with texture coordinates u0..u1 × v0..v1.
std::vector<Vertex> quad(float x0, float y0, float x1, float y1, float u0 = 0, float v0 = 0, float u1 = 1,
                         float v1 = 1) {
    // The order is row by row, not around the outline: indices {0, 1, 2, 1, 3, 2} therefore share
    // the edge from top right to bottom left. White opaque vertices leave the texture's colours
    // unchanged, and passing u0 > u1 or v0 > v1 flips the picture.
    return {{x0, y0, 255, 255, 255, 255, u0, v0},
            {x1, y0, 255, 255, 255, 255, u1, v0},
            {x0, y1, 255, 255, 255, 255, u0, v1},
            {x1, y1, 255, 255, 255, 255, u1, v1}};
}

// The bitmap must stay declared before the renderer: members are initialised in that order, and
// forBitmap needs a finished bitmap to draw into.
struct Target {
    BitmapData pixels{1280, 800, true, 0};
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::forBitmap(pixels);
    // Each call is a whole frame, so a second draw on the same target starts from BACKGROUND
    // again. Smoothing is off, which lets the tests compare exact colours instead of blends.
    void draw(const std::shared_ptr<BitmapData>& texture, const std::vector<Vertex>& v, const std::vector<int>& idx) {
        renderer->beginFrame(BACKGROUND);
        renderer->drawTriangles(texture, v.data(), int(v.size()), idx.data(), int(idx.size()), false);
        renderer->endFrame();
    }
    uint32_t at(int x, int y) const { return pixels.getPixel32(x, y); }
};

}  // namespace

TEST(SdlRenderer, TexturedRectanglesStretchedFlippedAndCut) {
    struct Case {
        const char* what;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        // Colours expected near the target's four corners and its centre's
        // upper-left neighbour.
        uint32_t topLeft, topRight, bottomLeft, bottomRight;
    };
    const std::vector<int> acrossTheOtherDiagonal = {0, 1, 2, 1, 3, 2};
    const std::vector<int> acrossTheMainDiagonal = {0, 1, 3, 0, 3, 2};
    // The last case is 2560 × 1600, twice the target each way, so only the picture's middle half
    // shows. At x = 5, u is (5.5 + 640) / 2560, about 0.25, and at x = 1274 about 0.75: all four
    // colours still reach their corners.
    const Case cases[] = {
        {"stretched 1.6 × 1.33", quad(0, 0, 1280, 800), acrossTheOtherDiagonal, RED, GREEN, BLUE, WHITE},
        {"the same, other triangles", quad(0, 0, 1280, 800), acrossTheMainDiagonal, RED, GREEN, BLUE, WHITE},
        {"corners listed clockwise",
         {quad(0, 0, 1280, 800)[0], quad(0, 0, 1280, 800)[1], quad(0, 0, 1280, 800)[3], quad(0, 0, 1280, 800)[2]},
         {0, 1, 2, 0, 2, 3},
         RED,
         GREEN,
         BLUE,
         WHITE},
        {"flipped both ways", quad(0, 0, 1280, 800, 1, 1, 0, 0), acrossTheOtherDiagonal, WHITE, BLUE, GREEN, RED},
        {"reaching past every edge", quad(-640, -400, 1920, 1200), acrossTheOtherDiagonal, RED, GREEN, BLUE, WHITE},
    };
    for (const auto& c : cases) {
        // A new target for each case keeps the triangle count below to this one draw.
        Target t;
        ASSERT_NE(t.renderer, nullptr);
        t.draw(quarters(), c.vertices, c.indices);
        // Whichever diagonal cuts the rectangle, two of these four points lie deep inside
        // different triangles, so losing either triangle leaves BACKGROUND at a sampled corner.
        EXPECT_EQ(t.at(5, 5), c.topLeft) << c.what;
        EXPECT_EQ(t.at(1274, 5), c.topRight) << c.what;
        EXPECT_EQ(t.at(5, 794), c.bottomLeft) << c.what;
        EXPECT_EQ(t.at(1274, 794), c.bottomRight) << c.what;
        EXPECT_EQ(t.renderer->stats().triangles, 2u) << c.what;
    }
}

TEST(SdlRenderer, ARectanglesEdgesFollowThePixelCentresItCovers) {
    Target t;
    // 100.6 .. 300.4 covers the pixel centres 101.5 .. 299.5.
    t.draw(quarters(), quad(100.6f, 50.2f, 300.4f, 250.7f, 0, 0, 0.5f, 0.5f), {0, 1, 2, 1, 3, 2});
    EXPECT_EQ(t.at(100, 150), BACKGROUND);
    EXPECT_EQ(t.at(101, 150), RED);
    EXPECT_EQ(t.at(299, 150), RED);
    EXPECT_EQ(t.at(300, 150), BACKGROUND);
    // Vertically, 50.2 .. 250.7 covers the centres 50.5 .. 250.5. Row 250 samples v just under
    // 0.5, still the red quarter's last row; a slightly larger v would read blue.
    EXPECT_EQ(t.at(150, 49), BACKGROUND);
    EXPECT_EQ(t.at(150, 50), RED);
    EXPECT_EQ(t.at(150, 250), RED);
    EXPECT_EQ(t.at(150, 251), BACKGROUND);
}

TEST(SdlRenderer, AColouredTexturedRectangleIsTintedAndHalfTransparent) {
    Target t;
    auto v = quad(0, 0, 200, 200, 0.5f, 0.5f, 1, 1);  // the white quarter
    // The vertex colour multiplies the texel: white times (0, 255, 0) leaves pure green, and alpha
    // 128 of 255 over black gives about 128. Only green needs a tolerance for rounding, since red
    // and blue are products with zero.
    for (auto& corner : v) corner.r = 0, corner.g = 255, corner.b = 0, corner.a = 128;
    t.draw(quarters(), v, {0, 1, 2, 1, 3, 2});
    uint32_t p = t.at(100, 100);
    EXPECT_NEAR(int(p >> 8 & 0xFF), 128, 2);  // green at half strength over black
    EXPECT_EQ(p >> 16 & 0xFF, 0u);
    EXPECT_EQ(p & 0xFF, 0u);
    // The tint stays with that one rectangle.
    t.draw(quarters(), quad(0, 0, 200, 200, 0.5f, 0.5f, 1, 1), {0, 1, 2, 1, 3, 2});
    EXPECT_EQ(t.at(100, 100), WHITE);
}

TEST(SdlRenderer, AnUntexturedRectangleCutByTheEdgeKeepsBothTriangles) {
    Target t;
    // Corners listed clockwise, as shapes list them, reaching past the right
    // and bottom edges.
    std::vector<Vertex> v = {{1000, 600, 255, 0, 0, 255, 0, 0},
                             {1500, 600, 255, 0, 0, 255, 0, 0},
                             {1500, 1000, 255, 0, 0, 255, 0, 0},
                             {1000, 1000, 255, 0, 0, 255, 0, 0}};
    // With no texture the vertices' own red is drawn. The shared diagonal runs from (1000, 600) to
    // (1500, 1000), so (1277, 602) lies in the first triangle and (1002, 797) in the second; both
    // must survive the cut at 1280 and 800.
    t.draw(nullptr, v, {0, 1, 2, 0, 2, 3});
    for (auto [x, y] : {std::pair{1002, 602}, {1277, 602}, {1002, 797}, {1277, 797}, {1200, 700}})
        EXPECT_EQ(t.at(x, y), RED) << x << "," << y;
    EXPECT_EQ(t.at(998, 700), BACKGROUND);
}

TEST(SdlRenderer, ARectangleWhollyOffTheTargetDrawsNothing) {
    Target t;
    // The left edge at 1300 is beyond the last column, 1279. The statistics must show no draw call
    // at all, not merely unchanged pixels.
    t.draw(quarters(), quad(1300, 0, 1500, 200), {0, 1, 2, 1, 3, 2});
    EXPECT_EQ(t.at(1279, 100), BACKGROUND);
    EXPECT_EQ(t.renderer->stats().drawCalls, 0u);
}

TEST(SdlRenderer, TurnedAndMirroredTexturedRectangles) {
    struct Case {
        double degrees, width, height;
        bool mirrored;
    };
    // 5° over a 1024 × 768 area is what SDL's rasterizer crashed on.
    for (auto c : {Case{90, 400, 300, false}, Case{30, 600, 520, false}, Case{5, 1024, 768, false},
                   Case{-20, 700, 320, true}, Case{180, 600, 450, false}}) {
        Target t;
        double a = c.degrees * 3.14159265358979323846 / 180, cs = std::cos(a), sn = std::sin(a);
        // Mirroring negates the height before the turn, so the same indices then wind the other
        // way round.
        double sy = c.mirrored ? -1 : 1;
        // Where the picture's point (u, v) lands: turned about the target's centre.
        auto at = [&](double u, double v) {
            // y grows downwards, so positive degrees turn clockwise. For 90° and 400 × 300, (0.25,
            // 0.25) is (-100, -75) from the centre and lands at (715, 300).
            double px = (u - 0.5) * c.width, py = (v - 0.5) * c.height * sy;
            return std::pair<float, float>{float(640 + px * cs - py * sn), float(400 + px * sn + py * cs)};
        };
        std::vector<Vertex> v;
        for (auto [u, w] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}}) {
            auto [x, y] = at(u, w);
            v.push_back({x, y, 255, 255, 255, 255, u, w});
        }
        t.draw(quarters(), v, {0, 1, 2, 1, 3, 2});
        // These are the centres of the four quarters, far enough from edges and colour borders
        // that cutting the position to whole pixels cannot change the expected colour.
        const std::pair<std::pair<double, double>, uint32_t> samples[] = {
            {{0.25, 0.25}, RED}, {{0.75, 0.25}, GREEN}, {{0.25, 0.75}, BLUE}, {{0.75, 0.75}, WHITE}};
        for (auto& [uv, colour] : samples) {
            auto [x, y] = at(uv.first, uv.second);
            EXPECT_EQ(t.at(int(x), int(y)), colour) << c.degrees << "° at " << uv.first << "," << uv.second;
        }
        // Outside the turned rectangle the target stays as it was.
        auto [ox, oy] = at(-0.1, -0.1);
        // The point a tenth of the size beyond the first corner can fall off the target, where
        // there is no pixel to read: the 30° and 5° cases put it above the top edge and skip this
        // check.
        if (ox >= 0 && oy >= 0 && ox < 1280 && oy < 800) {
            EXPECT_EQ(t.at(int(ox), int(oy)), BACKGROUND) << c.degrees;
        }
    }
}
