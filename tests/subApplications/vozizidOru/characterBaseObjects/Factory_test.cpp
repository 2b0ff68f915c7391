/*
 * Builds display trees from inline XML and checks what comes out: children, names, sizes, texts,
 * frame timing and pooling. The fixture's d() parses the XML, Factory::createCharacter turns the
 * description into a sprite tree, and calling onEnterFrame() on the root by hand moves the whole
 * tree on by one frame, nested sprites included. The texture names in the XML refer to the atlas
 * the fixture registers. Released elements go to a pool that belongs to Factory rather than to a
 * tree, so it is shared state between builds.
 */
#include "subApplications/vozizidOru/characterBaseObjects/Factory.hpp"

#include <gtest/gtest.h>

#include "platform/base/Trace.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/ChildImage.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/ChildMovieClip.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/ChildTextField.hpp"
#include "support/LabAssets.hpp"

using namespace subApplications::vozizidOru::characterBaseObjects;
using namespace platform;

namespace {

class FactoryTest : public ::testing::Test {
protected:
    // The widths of a, b and c differ (10, 20, 30), so a width alone shows which texture and scale
    // factor an element got.
    FactoryTest() {
        assets.addAtlas("game", {{"a", 10, 10, 0xFFFF0000},
                                 {"b", 20, 10, 0xFF00FF00},
                                 {"c", 30, 10, 0xFF0000FF},
                                 {"unstable", 8, 8, 0xFFFFFFFF},
                                 {"star1", 4, 4, 0xFFFFFFFF},
                                 {"star2", 4, 4, 0xFFFFFFFF},
                                 {"star3", 4, 4, 0xFFFFFFFF},
                                 {"star4", 4, 4, 0xFFFFFFFF}});
    }
    // The pool is reached through static calls and outlives the fixture. Emptying it here keeps
    // one test from picking up elements of another and lets tests expect exact pool sizes.
    ~FactoryTest() override { Factory::emptyPool(); }
    static SpriteDescriptionPtr d(const std::string& xml) { return SpriteDescription::parse(xml); }
    testsupport::LabAssets assets;
};

// Document order is the point of this tree: "holder" stands before the symbols section, "holder2"
// and "deep" after it. "deep" has a section of its own that defines "bubble" again with texture c,
// and "missing" asks for a symbol that is defined nowhere.
const char* kSymbols = R"(<sprite id="root">
  <image texture="a"/>
  <sprite id="holder" symbol="bubble"><matrix frame="0" a="1" b="0" c="0" d="1" tx="4" ty="5"/></sprite>
  <symbols><sprite id="bubble"><image texture="b"/></sprite></symbols>
  <sprite id="holder2" symbol="bubble"/>
  <sprite id="deep"><sprite id="holder3" symbol="bubble"/><symbols><sprite id="bubble"><image texture="c"/></sprite></symbols></sprite>
  <sprite id="missing" symbol="nothing"/>
</sprite>)";

}  // namespace

TEST_F(FactoryTest, SymbolsAreInForceAfterTheirSectionAndEveryBuildGetsOneInstance) {
    auto desc = d(kSymbols);
    // The second build repeats every check on the same description. Symbols left in force by the
    // first build would fill "holder" this time and fail the test.
    for (int build = 0; build < 2; ++build) {
        auto root = Factory::createCharacter(desc);
        // The XML root has six child elements, but the symbols section yields no display child, so
        // five remain.
        ASSERT_EQ(root->numChildren(), 5) << "image, three holders, missing";
        auto holder = std::dynamic_pointer_cast<ChildSprite>(root->getChildByName("holder"));
        EXPECT_EQ(holder->numChildren(), 0) << "the section stands after it";
        auto holder2 = std::dynamic_pointer_cast<ChildSprite>(root->getChildByName("holder2"));
        ASSERT_EQ(holder2->numChildren(), 1);
        EXPECT_EQ(holder2->getChildAt(0)->name(), "bubble");
        auto deep = std::dynamic_pointer_cast<ChildSprite>(root->getChildByName("deep"));
        auto holder3 = std::dynamic_pointer_cast<ChildSprite>(deep->getChildByName("holder3"));
        ASSERT_EQ(holder3->numChildren(), 1);
        // The outer section is in force; the nested one is ignored.
        auto inner = std::dynamic_pointer_cast<ChildSprite>(holder3->getChildAt(0));
        // An image without an id is named after its texture, so "b" proves the outer definition
        // was used; the nested one would give "c".
        EXPECT_EQ(inner->getChildAt(0)->name(), "b");
        // An unknown symbol is no error: the sprite is still made and stays empty.
        EXPECT_EQ(std::dynamic_pointer_cast<ChildSprite>(root->getChildByName("missing"))->numChildren(), 0);
    }
    EXPECT_EQ(desc->children().size(), 6u) << "the description is never changed";
}

TEST_F(FactoryTest, ReleasedElementsComeBackByTagAndId) {
    auto root = Factory::createCharacter(d(R"(<sprite id="r"><sprite id="head"><image texture="a"/></sprite>
        <image texture="b"/><textField id="t"/></sprite>)"));
    // These pointers are kept to compare identity after the rebuild. Holding b also keeps its
    // address from being reused, so the later inequality check means something.
    auto head = root->getChildByName("head");
    auto a = std::dynamic_pointer_cast<ChildSprite>(head)->getChildAt(0);
    auto b = root->getChildByName("b");
    // The release goes down the tree: head, the image inside it, image b and the text field make
    // four pooled elements, while root itself stays with the caller.
    Factory::returnChildrenToPool(*root);
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(Factory::poolSize(), 4u);
    // Passing root as the second argument fills that sprite again instead of making a new one. The
    // new tree asks for a sprite "b" where the pool holds an image "b", which checks that the tag
    // is part of the lookup.
    Factory::createCharacter(d(R"(<sprite id="r2"><sprite id="head"><image texture="a">
        <matrix frame="0" a="1" b="0" c="0" d="1" tx="9" ty="0"/></image></sprite>
        <sprite id="b"/><image texture="c"/></sprite>)"), root);
    EXPECT_EQ(root->name(), "r2");
    EXPECT_EQ(root->getChildByName("head"), head);
    auto a2 = std::dynamic_pointer_cast<ChildSprite>(head)->getChildAt(0);
    EXPECT_EQ(a2, a);
    EXPECT_DOUBLE_EQ(a2->x(), 9) << "re-initialised to its new keyframes";
    EXPECT_NE(root->getChildByName("b"), b) << "same id, other tag: made new";
    // Four were pooled, and head and image a were taken out again, which leaves two.
    EXPECT_EQ(Factory::poolSize(), 2u) << "the old image b and the text field stay";
}

TEST_F(FactoryTest, TextFieldDefaultsAndPerFrameTexts) {
    auto root = Factory::createCharacter(d(R"(<sprite><textField id="plain"><text>one&#13;&#10;two</text></textField>
        <textField id="timed" totalFrames="3" width="580" height="62" font="font" fontSize="44" fontColor="16777215" horizontalAlign="right">
          <matrix frame="0"/><matrix frame="2"/><text>start</text><text frame="1">never</text><text frame="2">later</text>
        </textField></sprite>)"));
    auto plain = std::dynamic_pointer_cast<ChildTextField>(root->getChildByName("plain"));
    // "plain" sets no attributes besides its id, so this and the following checks down to the
    // alignment pin the defaults.
    EXPECT_DOUBLE_EQ(plain->width(), 131);
    EXPECT_DOUBLE_EQ(plain->height(), 75);
    EXPECT_EQ(plain->fontName(), "Pomarly Med");
    EXPECT_DOUBLE_EQ(plain->fontSize(), 24);
    EXPECT_EQ(plain->color(), 0u);
    EXPECT_EQ(plain->hAlign(), "center");
    EXPECT_EQ(plain->vAlign(), "center");
    // The carriage return and line feed in the XML become a single newline.
    EXPECT_EQ(plain->text(), "one\ntwo");
    auto timed = std::dynamic_pointer_cast<ChildTextField>(root->getChildByName("timed"));
    // The colour attribute is decimal: 16777215 is 0xFFFFFF.
    EXPECT_EQ(timed->color(), 0xFFFFFFu);
    EXPECT_EQ(timed->hAlign(), "right");
    // A text without a frame attribute belongs to frame 0 and is in place as soon as the field is
    // built.
    EXPECT_EQ(timed->text(), "start");
    root->onEnterFrame();
    EXPECT_EQ(timed->text(), "start") << "frame 1 has no keyframe";
    root->onEnterFrame();
    EXPECT_EQ(timed->text(), "later");
}

// Each textured keyframe becomes one clip frame that lasts until the next keyframe, or until
// totalFrames for the last one. Keyframes 0, 59 and 63 of 71 give 59, 4 and 8 ticks at 24 per
// second.
TEST_F(FactoryTest, ClipFramesAndScaleModifiers) {
    auto root = Factory::createCharacter(d(R"(<sprite scaleModifier="2"><movieClip totalFrames="71">
        <matrix frame="0" texture="a"/><matrix frame="59" texture="b"/><matrix frame="63" texture="c"/></movieClip>
        <image texture="c" scaleModifier="1"/></sprite>)"));
    auto clip = std::dynamic_pointer_cast<ChildMovieClip>(root->getChildAt(0));
    EXPECT_EQ(clip->id(), "a");
    // The clip has no scaleModifier and takes the 2 of its parent. The image beside it sets 1 for
    // itself and so keeps its full width of 30.
    EXPECT_DOUBLE_EQ(clip->scaleModifier(), 2);
    ASSERT_EQ(clip->numFrames(), 3);
    EXPECT_DOUBLE_EQ(clip->getFrameDuration(0), 59 / 24.0);
    EXPECT_DOUBLE_EQ(clip->getFrameDuration(2), 8 / 24.0);
    EXPECT_DOUBLE_EQ(clip->width(), 5) << "a (10 px) at factor 2";
    std::vector<int> shown;
    // The comma joins both calls into the loop body. shown[i] is the state after i + 1 ticks, so
    // shown[58] belongs to frame 59, where the second texture starts, and shown[70] to the wrap
    // back to frame 0.
    for (int f = 1; f <= 71; ++f) root->onEnterFrame(), shown.push_back(clip->currentFrame());
    EXPECT_EQ(shown[57], 0);
    EXPECT_EQ(shown[58], 1);
    EXPECT_EQ(shown[62], 2);
    EXPECT_EQ(shown[70], 0);
    EXPECT_DOUBLE_EQ(root->getChildAt(1)->width(), 30);
}

// setColor reaches the image that is a direct child of root, while the one inside the nested
// sprite keeps the default white.
TEST_F(FactoryTest, ColorTintsOnlyDirectImages) {
    auto root = Factory::createCharacter(d(R"(<sprite><sprite id="n"><image texture="a"/></sprite><image texture="b"/></sprite>)"));
    root->setColor(0x123456);
    auto nested = std::dynamic_pointer_cast<ChildSprite>(root->getChildAt(0));
    EXPECT_EQ(std::dynamic_pointer_cast<gpu::Image>(nested->getChildAt(0))->color(), 0xFFFFFFu);
    EXPECT_EQ(std::dynamic_pointer_cast<gpu::Image>(root->getChildAt(1))->color(), 0x123456u);
}

TEST_F(FactoryTest, MissingDescriptionTracesAndEnterFrameNeedsTheStage) {
    // The sink has to exist before the lookup below, or the trace would not be captured.
    base::CapturingTraceSink sink;
    EXPECT_EQ(Factory::createCharacterForXmlAssetName("nope.xml"), nullptr);
    EXPECT_TRUE(sink.contains("[Factory] createCharacterByXmlAssetName(), xml wasn't loaded for assetName: nope.xml"));
    auto root = Factory::createCharacter(d("<sprite><image texture=\"a\"/></sprite>"));
    // root was never put on a stage, so the request to listen does not start it animating.
    root->addRemoveEnterFrameListener(true);
    EXPECT_FALSE(root->isAnimating());
}

TEST_F(FactoryTest, BuiltInDescriptions) {
    auto electron = Factory::createCharacter(Factory::electronDescription());
    EXPECT_EQ(electron->name(), "unstableBlue");
    EXPECT_DOUBLE_EQ(electron->x(), 15.85);
    EXPECT_DOUBLE_EQ(electron->y(), -6.2);
    auto e = std::dynamic_pointer_cast<ChildImage>(electron->getChildAt(0));
    EXPECT_EQ(e->transformObject()->totalFrames(), 24);
    EXPECT_DOUBLE_EQ(e->x(), 6);
    EXPECT_DOUBLE_EQ(e->y(), 9.8);
    // The build already shows frame 0, so 23 ticks end on frame 23, the last of 24.
    for (int i = 0; i < 23; ++i) electron->onEnterFrame();
    EXPECT_DOUBLE_EQ(e->x(), 1);
    EXPECT_DOUBLE_EQ(e->y(), 4.15);

    auto stars = Factory::createCharacter(Factory::bonus5StarsDescription());
    auto shimmer = std::dynamic_pointer_cast<ChildSprite>(stars->getChildByName("shimmer"));
    EXPECT_EQ(shimmer->transformObject()->totalFrames(), 16);
    EXPECT_DOUBLE_EQ(shimmer->scaleX(), 0.8);
    auto star3 = std::dynamic_pointer_cast<ChildImage>(shimmer->getChildByName("star3"));
    EXPECT_EQ(star3->transformObject()->totalFrames(), 10);
    std::vector<bool> visible;
    // star3 loops over its own 10 frames, independent of the 16 of its parent. Ticks 1 to 9 show
    // frames 1 to 9, tick 10 wraps to frame 0, and ticks 11 and 12 are frames 1 and 2.
    for (int i = 0; i < 12; ++i) stars->onEnterFrame(), visible.push_back(star3->visible());
    // frames 1..4 hidden, 5..9 shown, 0 shown, 1 hidden again
    EXPECT_EQ(visible, (std::vector<bool>{false, false, false, false, true, true, true, true, true, true, false, false}));
}
