#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>

#include "platform/base/Trace.hpp"
#include "platform/draw/Filters.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/gpu/BitmapFont.hpp"
#include "platform/gpu/Layer.hpp"
#include "platform/gpu/Mesh.hpp"
#include "platform/gpu/TextField.hpp"
#include "platform/gpu/TextureAtlas.hpp"
#include "platform/screen/Display.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/Golden.hpp"
#include "support/GpuScene.hpp"
#include "support/TempDir.hpp"

using namespace platform;
using display::BitmapData;
using display::BitmapDataPtr;

namespace {
// The GPU layer's stage colour behind every scene.
constexpr uint32_t BACKGROUND = 0x203040;

BitmapDataPtr gradient(int w, int h) {
    auto b = std::make_shared<BitmapData>(w, h, true, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b->setPixel32(x, y, 0xFF000000u | (uint32_t(x * 255 / (w - 1)) << 16) | (uint32_t(y * 255 / (h - 1)) << 8) | 0x80);
    return b;
}

uint32_t px(const BitmapDataPtr& f, int x, int y) { return f->getPixel32(x, y); }
}  // namespace

TEST(Render, AtlasImageWithTrimAndPivot) {
    platform::testing::ManualClock clock;
    screen::Display d(testsupport::displayOptions(48, 48));
    testsupport::GpuScene s(d, BACKGROUND);
    auto page = std::make_shared<BitmapData>(32, 32, true, 0);
    page->fillRect({0, 0, 8, 8}, 0xFFFF0000);
    page->fillRect({8, 0, 8, 8}, 0xFF00FF00);
    page->fillRect({0, 0, 4, 4}, 0xFFFFFF00);  // marks the region's top-left corner
    gpu::TextureAtlas atlas(gpu::Texture::fromBitmapData(page),
                            R"(<TextureAtlas><SubTexture name="red" x="0" y="0" width="8" height="8" frameX="-4"
                               frameY="-2" frameWidth="16" frameHeight="12" pivotX="8" pivotY="6"/>
                               <SubTexture name="green" x="8" y="0" width="8" height="8"/></TextureAtlas>)");
    auto img = std::make_shared<gpu::Image>(atlas.getTexture("red"));
    EXPECT_DOUBLE_EQ(img->width(), 16);  // the full frame
    EXPECT_DOUBLE_EQ(img->pivotX(), 8);
    img->setX(20);
    img->setY(20);
    s.root().addChild(img);
    auto frame = d.captureFrame();
    ASSERT_TRUE(frame);
    // Content at 20 − 8 + 4 = 16, 20 − 6 + 2 = 16, 8 × 8.
    EXPECT_EQ(px(frame, 16, 16), 0xFFFFFF00u);
    EXPECT_EQ(px(frame, 23, 23), 0xFFFF0000u);
    EXPECT_EQ(px(frame, 15, 16), 0xFF203040u);
    EXPECT_EQ(px(frame, 24, 23), 0xFF203040u);
    EXPECT_TRUE(testsupport::matchesGolden(*frame, "platform/render/golden/atlas_trim_pivot.png"));
}

TEST(Render, RotatedAndSkewedSprite) {
    platform::testing::ManualClock clock;
    screen::Display d(testsupport::displayOptions(64, 64));
    d.stage()->color = 0xFFFFFF;
    auto sp = std::make_shared<display::Sprite>();
    sp->graphics().beginFill(0x3366CC);
    sp->graphics().drawRect(-15, -10, 30, 20);
    sp->graphics().endFill();
    sp->graphics().lineStyle(2, 0xCC0000);
    sp->graphics().moveTo(-15, 0);
    sp->graphics().lineTo(15, 0);
    sp->setX(32), sp->setY(32), sp->setRotation(30), sp->setSkewX(0.3);
    d.stage()->addChild(sp);
    auto frame = d.captureFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(px(frame, 32, 32) & 0xFFFFFF, 0xCC0000u);  // the line through the centre
    EXPECT_EQ(px(frame, 2, 2), 0xFFFFFFFFu);
    EXPECT_TRUE(testsupport::matchesGolden(*frame, "platform/render/golden/rotated_skewed_sprite.png"));
}

TEST(Render, TintedAndColorMatrixedImage) {
    platform::testing::ManualClock clock;
    screen::Display d(testsupport::displayOptions(64, 32));
    testsupport::GpuScene s(d, BACKGROUND);
    auto tex = gpu::Texture::fromBitmapData(gradient(32, 32));
    auto tinted = std::make_shared<gpu::Image>(tex);
    tinted->setColor(0xFF8000);
    auto grey = std::make_shared<gpu::Image>(tex);
    const double l = 1.0 / 3;
    grey->setColorMatrix(display::ColorMatrix{l, l, l, 0, 0, l, l, l, 0, 0, l, l, l, 0, 0, 0, 0, 0, 1, 0});
    grey->setX(32);
    s.root().addChild(tinted);
    s.root().addChild(grey);
    auto frame = d.captureFrame();
    ASSERT_TRUE(frame);
    uint32_t t = px(frame, 31, 0);  // red 255, green 0, blue 0x80 → × (1, 0.5, 0)
    EXPECT_GT(display::redOf(t), 230);
    EXPECT_NEAR(display::blueOf(t), 0, 1);
    uint32_t g = px(frame, 63, 31);
    EXPECT_NEAR(display::redOf(g), display::greenOf(g), 1);
    EXPECT_NEAR(display::greenOf(g), display::blueOf(g), 1);
    EXPECT_TRUE(testsupport::matchesGolden(*frame, "platform/render/golden/tint_colormatrix.png"));
}

TEST(Render, BitmapFontLine) {
    platform::testing::ManualClock clock;
    screen::Display d(testsupport::displayOptions(80, 24));
    testsupport::GpuScene s(d, BACKGROUND);
    // Three glyphs of 6 × 8 white pixels: a block, a frame and a bar.
    auto page = std::make_shared<BitmapData>(24, 8, true, 0);
    page->fillRect({0, 0, 6, 8}, 0xFFFFFFFF);
    page->fillRect({6, 0, 6, 8}, 0xFFFFFFFF);
    page->fillRect({8, 2, 2, 4}, 0);
    page->fillRect({14, 0, 2, 8}, 0xFFFFFFFF);
    std::string xml = R"(<font><info face="blocks" size="8"/><common lineHeight="10" base="8"/><chars>
        <char id="65" x="0" y="0" width="6" height="8" xoffset="0" yoffset="1" xadvance="7"/>
        <char id="66" x="6" y="0" width="6" height="8" xoffset="0" yoffset="1" xadvance="7"/>
        <char id="73" x="12" y="0" width="6" height="8" xoffset="0" yoffset="1" xadvance="7"/>
        <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="4"/></chars>
        <kernings><kerning first="65" second="66" amount="-1"/></kernings></font>)";
    std::string err;
    auto font = gpu::BitmapFont::fromXml(gpu::Texture::fromBitmapData(page), xml, &err);
    ASSERT_TRUE(font) << err;
    gpu::TextField::registerBitmapFont(font);
    auto tf = std::make_shared<gpu::TextField>(80, 24, "ABI AB", "blocks", 16, 0xFFCC00);
    tf->setHAlign("left");
    s.root().addChild(tf);
    auto frame = d.captureFrame();
    ASSERT_TRUE(frame);
    EXPECT_DOUBLE_EQ(tf->textBounds().height, 20);
    EXPECT_EQ(px(frame, 1, 4) & 0xFFFFFF, 0xFFCC00u);  // glyph A at scale 2, y offset 2
    EXPECT_TRUE(testsupport::matchesGolden(*frame, "platform/render/golden/bitmap_font_line.png"));
    gpu::TextField::unregisterBitmapFont("blocks");
}

TEST(Render, TrueTypeFieldWithDropShadow) {
    platform::testing::ManualClock clock;
    screen::Display d(testsupport::displayOptions(160, 40));
    d.stage()->color = 0xE0E0E0;
    auto tf = std::make_shared<display::TextField>();
    tf->setDefaultTextFormat(display::TextFormat("_sans", 20, 0x2040FF, true));
    tf->setAutoSize("left");
    tf->setText("Tumlet 42");
    tf->setX(6);
    tf->setY(4);
    tf->setFilters({std::make_shared<display::DropShadowFilter>(3, 45, 0x000000, 0.8, 2, 2, 1, 1)});
    d.stage()->addChild(tf);
    auto frame = d.captureFrame();
    ASSERT_TRUE(frame);
    EXPECT_GT(tf->textWidth(), 60);
    EXPECT_TRUE(testsupport::matchesGolden(*frame, "platform/render/golden/ttf_drop_shadow.png", 24));
}

namespace {
struct ThresholdEffect : gpu::MeshEffect {
    double t;
    explicit ThresholdEffect(double t) : t(t) {}
    double alphaThreshold(const gpu::Mesh&) const override { return t; }
};
struct ThresholdStyle : gpu::MeshStyle {
    double t;
    explicit ThresholdStyle(double t) : t(t) {}
    std::unique_ptr<gpu::MeshEffect> createEffect() const override { return std::make_unique<ThresholdEffect>(t); }
};
}  // namespace

TEST(Render, MaskedImageWithAlphaThreshold) {
    platform::testing::ManualClock clock;
    screen::Display d(testsupport::displayOptions(48, 16));
    testsupport::GpuScene s(d, BACKGROUND);
    // Three stripes of 16 px: alpha 0.19, 0.2 and 1.
    auto maskPage = std::make_shared<BitmapData>(48, 16, true, 0);
    maskPage->fillRect({0, 0, 16, 16}, uint32_t(std::lround(0.19 * 255)) << 24 | 0xFFFFFF);
    maskPage->fillRect({16, 0, 16, 16}, uint32_t(std::lround(0.2 * 255)) << 24 | 0xFFFFFF);
    maskPage->fillRect({32, 0, 16, 16}, 0xFFFFFFFF);
    auto mask = std::make_shared<gpu::Image>(gpu::Texture::fromBitmapData(maskPage));
    mask->setStyle(std::make_shared<ThresholdStyle>(0.2));
    auto liquid = std::make_shared<gpu::Quad>(48, 16, 0x00FF00);
    liquid->setMask(mask);
    s.root().addChild(liquid);
    auto frame = d.captureFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(px(frame, 8, 8), 0xFF203040u);   // 0.19: hidden
    EXPECT_EQ(px(frame, 24, 8), 0xFF00FF00u);  // 0.2: shown
    EXPECT_EQ(px(frame, 40, 8), 0xFF00FF00u);
    EXPECT_TRUE(testsupport::matchesGolden(*frame, "platform/render/golden/mask_threshold.png"));
    // The mask lies outside the tree it masks: its changes must still draw
    // the masked object again. (The golden's decoded pixels count as a
    // change of their own, so a frame takes them in first.)
    d.captureFrame();
    // Without the threshold the whole mask rectangle counts.
    mask->setStyle(nullptr);
    frame = d.captureFrame();
    EXPECT_EQ(px(frame, 8, 8), 0xFF00FF00u) << "the mask's style changed";
    // A mask made of a container: a child moved inside it.
    auto holder = std::make_shared<gpu::Sprite>();
    auto piece = std::make_shared<gpu::Quad>(16, 16, 0xFFFFFF);
    holder->addChild(piece);
    liquid->setMask(holder);
    frame = d.captureFrame();
    EXPECT_EQ(px(frame, 8, 8), 0xFF00FF00u);
    EXPECT_EQ(px(frame, 40, 8), 0xFF203040u);
    piece->setX(32);
    frame = d.captureFrame();
    EXPECT_EQ(px(frame, 8, 8), 0xFF203040u) << "a child of the mask moved";
    EXPECT_EQ(px(frame, 40, 8), 0xFF00FF00u);
    // Masks that mask each other end their marking (the ring is broken
    // before anything draws it).
    holder->setMask(liquid);
    piece->setX(0);
    EXPECT_EQ(liquid->treeVersion(), holder->treeVersion());
    holder->setMask(nullptr);
}

TEST(Render, NullRendererCountsAndFramesRedrawOnlyOnChange) {
    platform::testing::ManualClock clock;
    screen::DisplayOptions o = testsupport::displayOptions(100, 100);
    o.backend = screen::Backend::Null;
    o.installFrameHooks = true;
    screen::Display d(o);
    auto tex = gpu::Texture::fromBitmapData(gradient(8, 8));
    testsupport::GpuScene s(d, BACKGROUND);
    auto a = std::make_shared<gpu::Image>(tex), b = std::make_shared<gpu::Image>(tex);
    s.root().addChild(a);
    s.root().addChild(b);
    clock.runFrames(1);
    uint64_t drawn = d.framesDrawn();
    EXPECT_EQ(drawn, 1u);
    EXPECT_EQ(d.renderer()->stats().drawCalls, 2u);
    EXPECT_EQ(d.renderer()->stats().textureUploads, 1u);  // one page, uploaded once
    clock.runFrames(3);
    EXPECT_EQ(d.framesDrawn(), drawn);  // nothing changed
    a->setX(5);
    clock.runFrames(1);
    EXPECT_EQ(d.framesDrawn(), drawn + 1);
    EXPECT_EQ(d.renderer()->stats().textureUploads, 1u);
    EXPECT_EQ(d.captureFrame(), nullptr);
}

TEST(Render, BitmapDataDrawAndPngRoundTrip) {
    testsupport::TempDir dir;
    auto shape = std::make_shared<display::Shape>();
    shape->graphics().beginFill(0xFF0000, 0.5);
    shape->graphics().drawRect(0, 0, 10, 10);
    display::BitmapData bd(20, 20, true, 0);
    display::Matrix m;
    m.scale(2, 1);
    display::ColorTransform ct;
    ct.blueOffset = 255;
    bd.draw(*shape, m, &ct);
    EXPECT_EQ(bd.getPixel32(19, 5), 0x80FF00FFu);  // straight alpha kept over transparent pixels
    EXPECT_EQ(bd.getPixel32(5, 15), 0u);
    std::string path = dir.str() + "/out.png";
    ASSERT_TRUE(bd.savePng(path));
    auto back = display::BitmapData::loadImage(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getPixel32(19, 5), 0x80FF00FFu);
    EXPECT_EQ(display::BitmapData::loadImage(dir.str() + "/missing.png"), nullptr);
    EXPECT_EQ(display::BitmapData::decodeImage({1, 2, 3}), nullptr);
    bd.dispose();
    EXPECT_EQ(bd.width(), 0);
    bd.draw(*shape);  // a disposed bitmap ignores drawing
}

TEST(Render, WindowOpensAndShowsATestScene) {
    platform::testing::ManualClock clock;
    // Under Xvfb (DISPLAY set) this is a real X window; headless, SDL's
    // dummy driver gives the window a framebuffer of its own.
    screen::DisplayOptions o;
    o.width = 64, o.height = 48, o.backend = screen::Backend::Window;
    o.accelerated = false;  // GL drivers leak on exit under the sanitizers
    screen::Display d(o);
    if (!d.ok()) GTEST_SKIP() << "no video driver here: " << SDL_GetError();
    ASSERT_NE(d.window(), nullptr);
    auto q = std::make_shared<display::Shape>();
    q->graphics().beginFill(0x00FF00);
    q->graphics().drawRect(8, 8, 16, 16);
    d.stage()->addChild(q);
    clock.runFrames(1);
    auto frame = d.captureFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getPixel32(12, 12) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(frame->getPixel32(40, 40) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(Render, ClassicRectangleMaskAndGpuTrueTypeText) {
    platform::testing::ManualClock clock;
    screen::Display d(testsupport::displayOptions(64, 32));
    testsupport::GpuScene s(d, BACKGROUND);
    auto label = std::make_shared<gpu::TextField>(64, 32, "Hi", "_sans", 20, 0xFFFFFF);
    s.root().addChild(label);
    auto fill = std::make_shared<display::Shape>();
    fill->graphics().beginFill(0xFF0000);
    fill->graphics().drawRect(0, 0, 64, 32);
    auto window = std::make_shared<display::Shape>();
    window->graphics().beginFill(0);
    window->graphics().drawRect(40, 0, 24, 32);
    d.stage()->addChild(fill);
    d.stage()->addChild(window);
    fill->setMask(window);  // only x 40..63 of the red shows
    auto frame = d.captureFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(px(frame, 50, 16), 0xFFFF0000u);
    EXPECT_EQ(px(frame, 2, 2), 0xFF203040u);
    // The label is centred: some white-ish pixels around the middle, none at the edges.
    int bright = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 40; ++x) bright += display::redOf(px(frame, x, y)) > 200;
    EXPECT_GT(bright, 10);
    display::Rectangle tb = label->textBounds();
    EXPECT_NEAR(tb.x + tb.width / 2, 32, 2);
}

TEST(Render, OversizedBitmapsAreRefused) {
    platform::base::CapturingTraceSink sink;
    BitmapData huge(100000, 100000);
    EXPECT_EQ(huge.width(), 0);
    EXPECT_EQ(huge.getPixel32(0, 0), 0u);
    EXPECT_EQ(sink.lines().size(), 1u);
    display::DropShadowFilter wild(1e9, 45, 0, 1, 1e9, 1e9, 1, 1000000);
    BitmapData small(4, 4, true, 0xFFFFFFFF);
    EXPECT_TRUE(wild.apply(small));  // clamped blur and passes, finishes
}

TEST(Render, RepeatedBitmapFillAndColorTransformsDownTheTree) {
    platform::testing::ManualClock clock;
    screen::Display d(testsupport::displayOptions(32, 16));
    d.stage()->color = 0x000000;
    auto tile = std::make_shared<BitmapData>(4, 4, true, 0xFF0000FF);
    tile->fillRect({0, 0, 2, 4}, 0xFFFFFFFF);  // left half white, right half blue
    auto parent = std::make_shared<display::Sprite>();
    auto child = std::make_shared<display::Shape>();
    child->graphics().beginBitmapFill(tile);
    child->graphics().drawRect(0, 0, 16, 16);
    auto solid = std::make_shared<display::Shape>();
    solid->graphics().beginFill(0xFFFFFF);
    solid->graphics().drawRect(16, 0, 16, 16);
    parent->addChild(child);
    parent->addChild(solid);
    d.stage()->addChild(parent);
    display::ColorTransform half;
    half.greenMultiplier = 0.5;
    parent->setColorTransform(half);
    display::ColorTransform red;
    red.redOffset = -255;
    solid->setColorTransform(red);
    auto frame = d.captureFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(px(frame, 9, 8), 0xFFFF80FFu);   // the tile repeats: x 9 is white, green halved
    EXPECT_EQ(px(frame, 11, 8), 0xFF0000FFu);  // x 11 is blue
    EXPECT_EQ(px(frame, 20, 8), 0xFF0080FFu);  // child's red taken out, parent's green halved
}

TEST(Render, BitmapFillShowsItsBitmapRedrawn) {
    platform::testing::ManualClock clock;
    screen::Display d(testsupport::displayOptions(8, 8));
    auto tile = std::make_shared<BitmapData>(2, 2, true, 0xFF0000FF);
    auto shape = std::make_shared<display::Shape>();
    shape->graphics().beginBitmapFill(tile);
    shape->graphics().drawRect(0, 0, 8, 8);
    d.stage()->addChild(shape);
    ASSERT_TRUE(d.captureFrame());
    EXPECT_EQ(px(d.captureFrame(), 5, 5), 0xFF0000FFu);
    tile->fillRect(tile->rect(), 0xFF00FF00);  // same size, new pixels
    d.renderFrame(true);
    EXPECT_EQ(px(d.captureFrame(), 5, 5), 0xFF00FF00u);
}

TEST(Render, RedrawnSourceRebuildsItsTextureVariantInPlace) {
    auto src = std::make_shared<BitmapData>(2, 2, true, 0xFF102030);
    display::ColorTransform ct;
    ct.redOffset = 16;
    BitmapDataPtr first = render::textureVariant(src, &ct, nullptr, 0, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(px(first, 1, 1), 0xFF202030u);
    EXPECT_EQ(render::textureVariant(src, &ct, nullptr, 0, false), first);  // cached
    src->fillRect(src->rect(), 0xFF405060);
    BitmapDataPtr again = render::textureVariant(src, &ct, nullptr, 0, false);
    EXPECT_EQ(again, first);  // one variant per source and settings, refilled
    EXPECT_EQ(px(again, 1, 1), 0xFF505060u);
    ct.redOffset = 0;
    EXPECT_NE(render::textureVariant(src, &ct, nullptr, 0, false), first);  // other settings, another variant
}

namespace {
// A 40 × 30 display whose frames the manual clock runs, with a GPU layer.
struct HookedScene {
    static screen::DisplayOptions options() {
        screen::DisplayOptions o = testsupport::displayOptions(40, 30);
        o.installFrameHooks = true;
        return o;
    }
    platform::testing::ManualClock clock;
    screen::Display display{options()};
    testsupport::GpuScene scene{display, BACKGROUND};
};
}  // namespace

// An opaque picture over the whole window hides the GPU layers and whatever
// the stage paints before it: none of it is drawn, and the layers' changes
// draw no frame. What only nearly covers (see through, a transparent pixel,
// too small, masked, turned) hides nothing.
TEST(Render, AnOpaqueFullWindowPictureHidesWhatLiesBeneath) {
    HookedScene f;
    auto& [clock, d, s] = f;
    auto moving = std::make_shared<gpu::Image>(gpu::Texture::fromBitmapData(gradient(8, 8)));
    s.root().addChild(moving);
    auto beneath = std::make_shared<display::Shape>();
    beneath->graphics().beginFill(0xFF0000);
    beneath->graphics().drawRect(0, 0, 40, 30);
    d.stage()->addChild(beneath);
    auto blue = std::make_shared<BitmapData>(20, 15, true, 0xFF0000FFu);
    auto cover = std::make_shared<display::Bitmap>(blue);
    cover->setScale(2);
    auto holder = std::make_shared<display::Sprite>();  // the cover may lie deep in the tree
    holder->addChild(cover);
    d.stage()->addChild(holder);

    clock.runFrames(1);
    d.renderer()->resetStats();
    moving->setX(3);
    clock.runFrames(1);
    EXPECT_EQ(d.renderer()->stats().drawCalls, 0u) << "a change beneath the cover drew a frame";
    auto above = std::make_shared<display::Shape>();
    above->graphics().beginFill(0x00FF00);
    above->graphics().drawRect(0, 0, 4, 4);
    d.stage()->addChild(above);  // a change over the cover: drawn, over the cover alone
    clock.runFrames(1);
    EXPECT_EQ(d.renderer()->stats().drawCalls, 2u);
    EXPECT_EQ(px(d.captureFrame(), 1, 1), 0xFF00FF00u);
    EXPECT_EQ(px(d.captureFrame(), 5, 5), 0xFF0000FFu);
    EXPECT_EQ(px(d.captureFrame(), 39, 29), 0xFF0000FFu);

    struct Case {
        const char* what;
        std::function<void()> spoil, mend;
    };
    auto hole = [&] { blue->setPixel32(0, 0, 0xFE0000FFu); };
    auto filled = [&] { blue->setPixel32(0, 0, 0xFF0000FFu); };
    auto mask = std::make_shared<display::Shape>();
    mask->graphics().beginFill(0xFFFFFF);
    mask->graphics().drawRect(0, 0, 40, 30);
    const Case cases[] = {
        {"see-through", [&] { cover->setAlpha(0.99); }, [&] { cover->setAlpha(1); }},
        {"a transparent pixel", hole, filled},
        {"too small", [&] { cover->setScaleX(1.9); }, [&] { cover->setScaleX(2); }},
        {"moved off an edge", [&] { cover->setX(0.6); }, [&] { cover->setX(0); }},
        {"masked", [&] { holder->setMask(mask); }, [&] { holder->setMask(nullptr); }},
        {"hidden", [&] { holder->setVisible(false); }, [&] { holder->setVisible(true); }},
        {"turned", [&] { cover->setRotation(180); }, [&] { cover->setRotation(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        clock.runFrames(1);
        uint64_t drawn = d.framesDrawn();
        moving->setX(moving->x() + 1);  // the layer shows again, so its changes count
        clock.runFrames(1);
        EXPECT_EQ(d.framesDrawn(), drawn + 1);
        c.mend();
        clock.runFrames(1);
        drawn = d.framesDrawn();
        moving->setX(moving->x() + 1);
        clock.runFrames(1);
        EXPECT_EQ(d.framesDrawn(), drawn);
    }
    holder->setVisible(false);
    clock.runFrames(1);
    EXPECT_EQ(px(d.captureFrame(), 20, 20), 0xFFFF0000u);  // the stage's own picture beneath
    beneath->setVisible(false);
    clock.runFrames(1);
    EXPECT_EQ(px(d.captureFrame(), 20, 20), 0xFF000000u | BACKGROUND);  // and the layer's colour
}

// A layer fitted into a window of another shape is drawn inside its stage
// only: what it holds beyond its edges does not show in the bars beside
// it, which have the layer's colour. A picture that covers the layer's
// place (not the bars) hides the layer all the same.
TEST(Render, AFittedLayerLeavesBarsOfItsColourAndACoverOfItsPlaceHidesIt) {
    HookedScene f;
    auto& [clock, d, s] = f;
    auto wide = std::make_shared<gpu::Quad>(60, 40, 0xFF8800);
    wide->setX(-10);
    wide->setY(-5);
    s.root().addChild(wide);
    d.resize(80, 30);  // bars of 20 left and right
    clock.runFrames(1);
    auto frame = d.captureFrame();
    for (int x : {0, 19, 60, 79}) EXPECT_EQ(px(frame, x, 15), 0xFF000000u | BACKGROUND) << x;
    for (int x : {20, 40, 59}) EXPECT_EQ(px(frame, x, 15), 0xFFFF8800u) << x;
    d.resize(40, 60);  // bars of 15 above and below
    clock.runFrames(1);
    frame = d.captureFrame();
    for (int y : {0, 14, 45, 59}) EXPECT_EQ(px(frame, 20, y), 0xFF000000u | BACKGROUND) << y;
    EXPECT_EQ(px(frame, 20, 30), 0xFFFF8800u);

    d.resize(80, 30);
    auto cover = std::make_shared<display::Bitmap>(std::make_shared<BitmapData>(40, 30, true, 0xFF0000FFu));
    cover->setX(20);
    d.stage()->addChild(cover);
    clock.runFrames(1);
    const uint64_t drawn = d.framesDrawn();
    wide->setX(-9);
    clock.runFrames(1);
    EXPECT_EQ(d.framesDrawn(), drawn) << "a change of the hidden layer drew a frame";
    frame = d.captureFrame();
    EXPECT_EQ(px(frame, 5, 15), 0xFF000000u | BACKGROUND);
    EXPECT_EQ(px(frame, 30, 15), 0xFF0000FFu);
    cover->setX(21);  // the layer's first column shows: the layer is drawn again
    clock.runFrames(1);
    EXPECT_EQ(d.framesDrawn(), drawn + 1);
    EXPECT_EQ(px(d.captureFrame(), 20, 15), 0xFFFF8800u);
}

// The golden check's budget is absolute: a two-digit number drawn anew on a
// whole screen fails, however small a share of the screen it is, unless its
// place is masked.
TEST(Render, TheGoldenCheckFailsAChangedNumberUnlessItsPlaceIsMasked) {
    platform::testing::ManualClock clock;
    auto draw = [&](const std::string& value) {
        screen::Display d(testsupport::displayOptions(1280, 800));
        d.stage()->color = 0x203040;
        auto tf = std::make_shared<display::TextField>();
        tf->setDefaultTextFormat(display::TextFormat("_sans", 40, 0xFFFFFF, true));
        tf->setAutoSize("left");
        tf->setText(value);
        tf->setX(600);
        tf->setY(380);
        d.stage()->addChild(tf);
        return d.captureFrame();
    };
    auto before = draw("90");
    auto after = draw("96");
    ASSERT_TRUE(before && after);
    EXPECT_TRUE(testsupport::compareFrames(*before, *draw("90"), {}, "same"));
    EXPECT_FALSE(testsupport::compareFrames(*after, *before, {}, "changed"));
    testsupport::GoldenCheck masked;
    masked.masks.push_back({590, 370, 120, 80});
    EXPECT_TRUE(testsupport::compareFrames(*after, *before, masked, "masked"));
}
