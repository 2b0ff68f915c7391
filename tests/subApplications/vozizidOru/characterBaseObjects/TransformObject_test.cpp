/*
 * Steps a TransformObject by hand over real gpu elements and checks what its keyframes do to them.
 * init() applies the first keyframe at once, and each onEnterFrame() then moves one frame on and
 * applies a keyframe if that frame has one. After the last frame the player wraps to 0, unless a
 * callback is set: then that tick fires the callback and stops the player instead. Attributes that
 * a keyframe leaves out mostly keep their value on the element, so earlier frames affect later
 * results.
 */
#include "subApplications/vozizidOru/characterBaseObjects/TransformObject.hpp"

#include <gtest/gtest.h>

#include "platform/gpu/Mesh.hpp"
#include "platform/gpu/MovieClip.hpp"

using namespace subApplications::vozizidOru::characterBaseObjects;
using namespace platform;

namespace {

// ASSERT_TRUE works only in functions returning void, so a failed parse is reported here with its
// XML and the null result is still returned.
SpriteDescriptionPtr desc(const std::string& xml) {
    auto d = SpriteDescription::parse(xml);
    EXPECT_TRUE(d) << xml;
    return d;
}

// The player gets only a raw pointer to the element, so the owner is kept beside it. Members
// declared before player are destroyed after it.
struct Played {
    std::shared_ptr<gpu::Sprite> element = std::make_shared<gpu::Sprite>();
    SpriteDescriptionPtr d;
    TransformObject player;
    explicit Played(const std::string& xml) : d(desc(xml)) {
        player.init(element.get(), d->transformKeyframes(), d->matrixKeyframes(), d->intAttribute("totalFrames"));
    }
};

}  // namespace

TEST(TransformObject, KeyframesHoldUntilTheNextAndAlphaCarriesIntoTheNextLoop) {
    Played p(R"(<sprite totalFrames="6">
        <matrix frame="0" a="1" b="0" c="0" d="1" tx="0" ty="0"/>
        <matrix frame="5" a="1" b="0" c="0" d="1" tx="10" ty="0" alpha="0.3"/></sprite>)");
    EXPECT_DOUBLE_EQ(p.element->alpha(), 1);
    for (int f = 1; f <= 4; ++f) {
        p.player.onEnterFrame();
        EXPECT_EQ(p.player.currentFrame(), f);
        EXPECT_DOUBLE_EQ(p.element->x(), 0) << f;
    }
    p.player.onEnterFrame();
    EXPECT_DOUBLE_EQ(p.element->x(), 10);
    EXPECT_DOUBLE_EQ(p.element->alpha(), 0.3);
    p.player.onEnterFrame();  // the loop: frame 0 again, without alpha
    EXPECT_EQ(p.player.currentFrame(), 0);
    EXPECT_DOUBLE_EQ(p.element->x(), 0);
    EXPECT_DOUBLE_EQ(p.element->alpha(), 0.3);
}

TEST(TransformObject, VisibilityIsSetByEveryKeyframeAndIncompleteMatricesLeaveTheTransform) {
    Played p(R"(<sprite>
        <matrix frame="0" a="2" b="0" c="0" d="2" tx="5" ty="6" visible="false"/>
        <matrix frame="1" a="1" b="0" d="1" tx="50" ty="60" alpha="0.5" pivotX="3" pivotY="4"/></sprite>)");
    EXPECT_FALSE(p.element->visible());
    // Without totalFrames the length comes from the keyframes: the last one is at frame 1, hence
    // two frames.
    EXPECT_EQ(p.player.totalFrames(), 2);
    p.player.onEnterFrame();
    // A keyframe without a visible attribute means visible, so the element reappears here. Alpha
    // and pivot are applied too, although the matrix lacks c and is skipped.
    EXPECT_TRUE(p.element->visible());
    EXPECT_DOUBLE_EQ(p.element->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(p.element->pivotX(), 3);
    EXPECT_DOUBLE_EQ(p.element->scaleX(), 2);  // c missing: transform kept
    EXPECT_DOUBLE_EQ(p.element->x(), 5);
}

TEST(TransformObject, PivotMapsOntoTheTranslationAndIsRemembered) {
    Played p(R"(<sprite>
        <matrix frame="0" a="0.5" b="0" c="0" d="0.5" tx="20.3" ty="-37.5" pivotX="15.8" pivotY="82.9"/>
        <matrix frame="1" a="-1" b="0" c="0.2" d="1" tx="1" ty="2"/></sprite>)");
    // The rule under test is that the pivot point itself lands on (tx, ty), whatever the scale.
    auto m = p.element->transformationMatrix();
    auto q = m.transformPoint({15.8, 82.9});
    EXPECT_NEAR(q.x, 20.3, 1e-9);
    EXPECT_NEAR(q.y, -37.5, 1e-9);
    p.player.onEnterFrame();  // negative scale and shear, pivot remembered
    m = p.element->transformationMatrix();
    // One unit along x from the pivot moves the result by (a, b) = (-1, 0), and one unit along y
    // by (c, d) = (0.2, 1). Testing both directions pins all four coefficients.
    q = m.transformPoint({15.8 + 1, 82.9});
    EXPECT_NEAR(q.x, 1 - 1, 1e-9);
    EXPECT_NEAR(q.y, 2, 1e-9);
    q = m.transformPoint({15.8, 82.9 + 1});
    EXPECT_NEAR(q.x, 1 + 0.2, 1e-9);
    EXPECT_NEAR(q.y, 2 + 1, 1e-9);
}

TEST(TransformObject, CallbackFiresOnceOnTheTickAfterTheLastFrame) {
    Played p("<sprite totalFrames=\"65\"><matrix frame=\"0\" a=\"1\" b=\"0\" c=\"0\" d=\"1\" tx=\"0\" ty=\"0\"/></sprite>");
    int calls = 0;
    p.player.setCallback([&] { ++calls; });
    // Frames run from 0 to 64, so 64 ticks reach the last frame without firing. The 65th tick
    // fires the callback, stays on frame 64 and stops.
    for (int i = 0; i < 64; ++i) p.player.onEnterFrame();
    EXPECT_EQ(p.player.currentFrame(), 64);
    EXPECT_EQ(calls, 0);
    p.player.onEnterFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(p.player.currentFrame(), 64);
    EXPECT_FALSE(p.player.isPlaying());
    // After play() the next tick wraps to frame 0 and the count stays at 1, because a callback is
    // dropped once it has fired.
    p.player.play();
    p.player.onEnterFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(p.player.currentFrame(), 0);
    // Set while on the last frame: fires on the very next tick.
    for (int i = 0; i < 64; ++i) p.player.onEnterFrame();
    p.player.setCallback([&] { ++calls; });
    p.player.onEnterFrame();
    EXPECT_EQ(calls, 2);
}

// With neither keyframes nor totalFrames there is no last frame to pass, so the player stays on
// frame 0 and the callback has no tick to fire on.
TEST(TransformObject, EmptyPlayerNeverMovesAndItsCallbackNeverFires) {
    Played p("<sprite/>");
    bool fired = false;
    p.player.setCallback([&] { fired = true; });
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.player.onEnterFrame(), nullptr);
    EXPECT_EQ(p.player.currentFrame(), 0);
    EXPECT_FALSE(fired);
}

// The frame attributes 1 to 3 are ignored: the first transform applies at frame 0, the second at
// 1, the third at 2. Scales are percentages, so 80 becomes 0.8.
TEST(TransformObject, TransformKeyframesGoByPositionInDegreesAndPercent) {
    Played p(R"(<sprite>
        <transform frame="1" x="3" y="4" scale="80" rotation="90"/>
        <transform frame="2" scaleX="50" scaleY="200" skewX="10" alpha="0.25"/>
        <transform frame="3" x="7" visible="false"/></sprite>)");
    EXPECT_DOUBLE_EQ(p.element->x(), 3);
    EXPECT_DOUBLE_EQ(p.element->scaleX(), 0.8);
    EXPECT_NEAR(p.element->rotationRadians(), 90 * TransformObject::DEGREES_TO_RADIANS, 1e-12);
    p.player.onEnterFrame();
    EXPECT_DOUBLE_EQ(p.element->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(p.element->scaleY(), 2);
    EXPECT_NEAR(p.element->skewX(), 10 * TransformObject::DEGREES_TO_RADIANS, 1e-12);
    EXPECT_DOUBLE_EQ(p.element->x(), 3);  // absent: kept
    p.player.onEnterFrame();
    EXPECT_FALSE(p.element->visible());
    EXPECT_DOUBLE_EQ(p.element->x(), 7);
    EXPECT_EQ(p.player.totalFrames(), 3);
}

TEST(TransformObject, ClipTimeIsSetAtEveryFrame) {
    auto page = std::make_shared<display::BitmapData>(4, 4);
    // All three clip frames share one texture, since only the clip's frame index is checked.
    auto t = gpu::Texture::fromBitmapData(page);
    auto clip = std::make_shared<gpu::MovieClip>(std::vector<gpu::TexturePtr>{t, t, t}, 24);
    // The spans are 59, 4 and 8 ticks, 71 in all, matching the player's length. Frame 62 is
    // therefore the last tick of the second span and 63 the first of the third.
    clip->setFrameDuration(0, 59 / 24.0);
    clip->setFrameDuration(1, 4 / 24.0);
    clip->setFrameDuration(2, 8 / 24.0);
    auto d = desc(R"(<movieClip totalFrames="71"><matrix frame="0" a="1" b="0" c="0" d="1" tx="0" ty="0"/>
        <matrix frame="59" a="1" b="0" c="0" d="1" tx="0" ty="0"/><matrix frame="63" a="1" b="0" c="0" d="1" tx="0" ty="0"/></movieClip>)");
    TransformObject player;
    player.init(clip.get(), d->transformKeyframes(), d->matrixKeyframes(), 71);
    std::vector<int> shown;
    for (int f = 1; f < 72; ++f) {
        player.onEnterFrame();
        shown.push_back(clip->currentFrame());
    }
    EXPECT_EQ(shown[57], 0);   // frame 58
    EXPECT_EQ(shown[58], 1);   // frame 59
    EXPECT_EQ(shown[61], 1);   // frame 62
    EXPECT_EQ(shown[62], 2);   // frame 63
    EXPECT_EQ(shown[69], 2);   // frame 70
    EXPECT_EQ(shown[70], 0);   // frame 0 of the next loop
}

TEST(TransformObject, ResetReturnsToTheNeutralState) {
    Played p(R"(<sprite><transform x="3" y="4" scale="50" rotation="30" alpha="0.5" pivotX="2" visible="false"/></sprite>)");
    // init() has already applied the keyframe, so there are changed values for reset() to undo.
    p.player.reset();
    EXPECT_EQ(p.element->transformationMatrix(), display::Matrix{});
    EXPECT_DOUBLE_EQ(p.element->alpha(), 1);
    EXPECT_TRUE(p.element->visible());
    EXPECT_DOUBLE_EQ(p.element->pivotX(), 0);
}
