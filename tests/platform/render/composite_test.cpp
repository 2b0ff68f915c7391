// Masked and filtered subtrees are composed offscreen once and drawn again
// from the kept pixels until something they show changes.
#include <gtest/gtest.h>

#include "platform/draw/Filters.hpp"
#include "platform/gpu/Mesh.hpp"
#include "platform/gpu/Texture.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/screen/Display.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/GpuScene.hpp"

using namespace platform;
using display::BitmapData;
using display::BitmapDataPtr;

namespace {

constexpr uint32_t BACKGROUND = 0x203040;

BitmapDataPtr solid(int w, int h, uint32_t argb) {
    auto b = std::make_shared<BitmapData>(w, h, true, 0);
    b->fillRect({0, 0, double(w), double(h)}, argb);
    return b;
}

// Only the mask's texels of alpha 0.5 and more count.
struct ThresholdEffect : gpu::MeshEffect {
    double alphaThreshold(const gpu::Mesh&) const override { return 0.5; }
};
struct ThresholdStyle : gpu::MeshStyle {
    std::unique_ptr<gpu::MeshEffect> createEffect() const override { return std::make_unique<ThresholdEffect>(); }
};

struct Counts {
    uint64_t drawn, reused;
};
Counts counts() { return {render::compositeStats().drawn, render::compositeStats().reused}; }

// A 40 × 20 display: a green quad and a red one inside a sprite, clipped by
// a mask picture that covers the left half.
struct MaskedScene {
    platform::testing::ManualClock clock;
    screen::Display display{testsupport::displayOptions(40, 20)};
    testsupport::GpuScene scene{display, BACKGROUND};
    std::shared_ptr<gpu::Sprite> content = std::make_shared<gpu::Sprite>();
    std::shared_ptr<gpu::Quad> green = std::make_shared<gpu::Quad>(20, 20, 0x00FF00);
    std::shared_ptr<gpu::Quad> red = std::make_shared<gpu::Quad>(20, 20, 0xFF0000);
    BitmapDataPtr maskPage = solid(20, 20, 0xFFFFFFFF);
    std::shared_ptr<gpu::Image> mask = std::make_shared<gpu::Image>(gpu::Texture::fromBitmapData(maskPage));

    MaskedScene() {
        red->setX(20);
        mask->setStyle(std::make_shared<ThresholdStyle>());
        content->addChild(green);
        content->addChild(red);
        content->setMask(mask);
        scene.root().addChild(mask);
        scene.root().addChild(content);
    }
    BitmapDataPtr frame() {
        display.renderFrame(true);
        return display.renderer()->readPixels();
    }
};

}  // namespace

TEST(Composite, AMaskedSubtreeIsComposedOnceAndRedrawnOnlyWhenItOrItsMaskChanges) {
    MaskedScene s;
    auto before = counts();
    auto f = s.frame();
    EXPECT_EQ(f->getPixel32(10, 10), 0xFF00FF00u);
    EXPECT_EQ(f->getPixel32(30, 10), 0xFF000000u | BACKGROUND) << "outside the mask";
    EXPECT_EQ(counts().drawn - before.drawn, 2u) << "the mask's cover and the content";

    // Frames where nothing changed draw the kept composition again.
    before = counts();
    for (int i = 0; i < 3; ++i) f = s.frame();
    EXPECT_EQ(counts().drawn, before.drawn);
    EXPECT_EQ(counts().reused - before.reused, 3u);
    EXPECT_EQ(f->getPixel32(10, 10), 0xFF00FF00u);

    // Inside the subtree: the content is composed again, the cover kept.
    before = counts();
    s.green->setColor(0x0000FF);
    f = s.frame();
    EXPECT_EQ(counts().drawn - before.drawn, 1u);
    EXPECT_EQ(f->getPixel32(10, 10), 0xFF0000FFu);

    // The mask moves: both again; the red half shows through.
    before = counts();
    s.mask->setX(20);
    f = s.frame();
    EXPECT_EQ(counts().drawn - before.drawn, 2u);
    EXPECT_EQ(f->getPixel32(10, 10), 0xFF000000u | BACKGROUND);
    EXPECT_EQ(f->getPixel32(30, 10), 0xFFFF0000u);

    // The masked object moves (its own transform): composed again, in place.
    before = counts();
    s.content->setX(20);
    f = s.frame();
    EXPECT_EQ(counts().drawn - before.drawn, 1u);
    EXPECT_EQ(f->getPixel32(30, 10), 0xFF0000FFu) << "the blue quad now stands under the moved mask";
    EXPECT_EQ(f->getPixel32(10, 10), 0xFF000000u | BACKGROUND);
}

TEST(Composite, APictureDrawnIntoOrAnAncestorsTransformAlsoComposesAgain) {
    MaskedScene s;
    s.frame();
    // The mask's picture loses its right half: the cover follows.
    auto before = counts();
    s.maskPage->fillRect({10, 0, 10, 20}, 0);
    auto f = s.frame();
    EXPECT_GT(counts().drawn, before.drawn);
    EXPECT_EQ(f->getPixel32(5, 10), 0xFF00FF00u);
    EXPECT_EQ(f->getPixel32(15, 10), 0xFF000000u | BACKGROUND);

    // The layer's root moves the whole scene: the composition lands anew.
    before = counts();
    s.scene.root().setY(5);
    f = s.frame();
    EXPECT_GT(counts().drawn, before.drawn);
    EXPECT_EQ(f->getPixel32(5, 2), 0xFF000000u | BACKGROUND);
    EXPECT_EQ(f->getPixel32(5, 12), 0xFF00FF00u);

    // Alpha above the composition is applied when it is drawn, not kept.
    before = counts();
    s.content->setAlpha(0.5);
    f = s.frame();
    uint32_t p = f->getPixel32(5, 12);
    EXPECT_NEAR(int((p >> 8) & 0xFF), (0xFF + 0x30) / 2, 3);
}

TEST(Composite, AFilteredSubtreeKeepsItsFilteredPixelsUntilItChanges) {
    platform::testing::ManualClock clock;
    screen::Display d(testsupport::displayOptions(40, 40));
    testsupport::GpuScene scene(d, BACKGROUND);
    auto box = std::make_shared<gpu::Sprite>();
    auto quad = std::make_shared<gpu::Quad>(16, 16, 0xFFFFFF);
    box->addChild(quad);
    box->setX(8);
    box->setY(8);
    box->setFilters({std::make_shared<draw::DropShadowFilter>(4, 45, 0x000000, 1, 0, 0, 1, 1)});
    scene.root().addChild(box);
    d.renderFrame(true);
    auto first = d.renderer()->readPixels();
    auto before = counts();
    d.renderFrame(true);
    auto again = d.renderer()->readPixels();
    EXPECT_EQ(counts().drawn, before.drawn);
    EXPECT_EQ(counts().reused - before.reused, 1u);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(first->getPixel32(x, y), again->getPixel32(x, y)) << x << "," << y;
    quad->setColor(0xFF0000);
    d.renderFrame(true);
    EXPECT_EQ(counts().drawn - before.drawn, 1u);
    EXPECT_EQ(d.renderer()->readPixels()->getPixel32(14, 14), 0xFFFF0000u);
}

TEST(Composite, AMaskInsideAFilteredSubtreeChangesBoth) {
    MaskedScene s;
    auto outer = std::make_shared<gpu::Sprite>();
    s.content->removeFromParent();
    s.mask->removeFromParent();
    outer->addChild(s.mask);
    outer->addChild(s.content);
    outer->setFilters({std::make_shared<draw::BlurFilter>(0, 0, 1)});
    s.scene.root().addChild(outer);
    auto f = s.frame();
    EXPECT_EQ(f->getPixel32(10, 10), 0xFF00FF00u);
    auto before = counts();
    s.frame();
    EXPECT_EQ(counts().drawn, before.drawn) << "nothing changed inside";
    // A picture deep inside changes: the inner composition and the outer.
    s.maskPage->fillRect({0, 0, 20, 20}, 0);
    f = s.frame();
    EXPECT_GE(counts().drawn - before.drawn, 2u);
    EXPECT_EQ(f->getPixel32(10, 10), 0xFF000000u | BACKGROUND);
}

// Setting what a property already holds is no change: a frame after it
// draws nothing.
TEST(Composite, SettingTheSameValuesMarksNoChange) {
    platform::testing::ManualClock clock;
    screen::Display d(testsupport::displayOptions(20, 20));
    testsupport::GpuScene scene(d, BACKGROUND);
    auto q = std::make_shared<gpu::Quad>(10, 10, 0x00FF00);
    q->setScale(2);
    q->setRotation(30);
    scene.root().addChild(q);
    EXPECT_TRUE(d.renderFrame());
    EXPECT_FALSE(d.renderFrame()) << "nothing changed";
    const uint64_t tree = scene.root().treeVersion();
    q->setScale(2);
    q->setRotation(30);
    q->setSkewX(0);
    q->setX(0);
    q->setAlpha(1);
    q->setVisible(true);
    q->setColorTransform(q->colorTransform());
    q->setTransformationMatrix(q->transformationMatrix());
    q->setMask(nullptr);
    EXPECT_EQ(scene.root().treeVersion(), tree);
    EXPECT_FALSE(d.renderFrame());
    q->setScaleY(3);
    EXPECT_GT(scene.root().treeVersion(), tree) << "a change marks the ancestors";
    EXPECT_TRUE(d.renderFrame());
}
