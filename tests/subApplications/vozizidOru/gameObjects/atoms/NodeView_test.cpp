/*
 * Checks, frame by frame, how an atom's view plays its removals, births and glow looks. The
 * fixture links one Node to one NodeView on a stage and counts EXPLODE_COMPLETE events; most tests
 * act on the node and read the result from the view. Frames pass only when a test steps them, so
 * exact frame counts can be asserted. The last test steps the glow and birth objects by hand,
 * without the fixture's frame loop. The pools and the default juggler are shared by the whole
 * process, which is why the fixture empties them after each test.
 */
#include "subApplications/vozizidOru/gameObjects/NodeView.hpp"

#include <gtest/gtest.h>

#include "platform/anim/Juggler.hpp"
#include "platform/base/Random.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/Factory.hpp"
#include "subApplications/vozizidOru/gameObjects/Node.hpp"
#include "subApplications/vozizidOru/gameObjects/view/Pool.hpp"
#include "support/LabAssets.hpp"

using namespace subApplications::vozizidOru;
using namespace subApplications::vozizidOru::gameObjects;
using namespace platform;

namespace {

// Members are initialised before the constructor body runs, so counter can be registered there
// although it is declared last. node stands before view because the view is given a raw pointer to
// it and must be released first.
struct NodeViewTest : ::testing::Test {
    NodeViewTest() {
        std::vector<testsupport::LabAssets::Region> r = {
            {"ablue", 45, 45, 0xFF0000FF},      {"ared", 45, 45, 0xFFFF0000},       {"unstable", 8, 8, 0xFFFFFFFF},
            {"glowGray", 45, 45, 0xFF808080},   {"glowBlue", 45, 45, 0xFF0000AA},   {"glowRed", 45, 45, 0xFFAA0000},
            {"outlineWhiteBright", 45, 45, 0xFFFFFFFF}, {"outlineBlue", 45, 45, 0xFF0000FF},
            {"outlineRed", 45, 45, 0xFFFF0000}, {"over0", 49, 49, 0x80FFFF00},      {"over1", 49, 49, 0x80FFFF00}};
        for (int i = 0; i < 6; ++i) r.push_back({"explode00" + std::to_string(i), 60, 60, 0xFFFFFFFF});
        for (int i = 1; i <= 4; ++i) r.push_back({"star" + std::to_string(i), 4, 4, 0xFFFFFFFF});
        assets.addAtlas("game", r);
        node.setColorId("ablue");
        view = std::make_shared<NodeView>(&node);
        stage->addChild(view);
        node.buildChildren();
        completes = 0;
        view->addEventListener(NodeView::EXPLODE_COMPLETE, counter);
    }
    // Runs before the members are destroyed, so the textures still exist while the view is taken
    // down. Purging the juggler and the pools keeps running animations and reused objects from
    // reaching the next test.
    ~NodeViewTest() override {
        stage->removeChildren();
        view->destroy();
        anim::defaultJuggler().purge();
        characterBaseObjects::Factory::emptyPool();
        NodeAnimation::cleanupPool();
        view::Pool::cleanup();
    }
    // One step of 1/24 second: enter-frame listeners run first, then the juggler's animations, so
    // a test sees the state after both.
    void frame() {
        display::DisplayObject::broadcastEnterFrame();
        anim::defaultJuggler().advanceTime(1 / 24.0);
    }
    // Frames until the removal's end (0 when it never came in 60).
    int framesToComplete() {
        // completes must be 0 on entry, since an older count would give 1 after the first step. A
        // removal that ends during the fourth step gives 4.
        for (int f = 1; f <= 60; ++f) {
            frame();
            if (completes) return f;
        }
        return 0;
    }
    testsupport::LabAssets assets;
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(800, 600);
    Node node;
    std::shared_ptr<NodeView> view;
    int completes = 0;
    events::Listener counter = [this](events::Event&) { ++completes; };
};

}  // namespace

TEST_F(NodeViewTest, RemovalsEndAfterTheirFrameCounts) {
    struct Case {
        Node::Removal removal;
        int frames;
    } cases[] = {{Node::Removal::Eliminate, 4}, {Node::Removal::Explode, 6}, {Node::Removal::Shrink, 35}};
    // One node serves all three cases, so each round clears the count and builds the children
    // again; a finished removal has left the view without its image.
    for (auto& c : cases) {
        completes = 0;
        node.setColorId("ablue");
        node.buildChildren();
        node.setRemoval(c.removal);
        node.playRemoveAnimation();
        if (c.removal == Node::Removal::Shrink) {
            for (int f = 1; f <= 7; ++f) frame();
            EXPECT_NEAR(view->width(), 80, 1e-9) << "grown for 7 frames";
            // Steps 8 to 34 add 27 to the 7 before, and at 34 nothing may have completed. The
            // single step that follows is therefore the 35th.
            for (int f = 8; f <= 34; ++f) frame();
            EXPECT_EQ(completes, 0);
            frame();
            EXPECT_EQ(completes, 1) << "at the 35th frame";
            EXPECT_DOUBLE_EQ(view->scaleX(), 1);
            EXPECT_FALSE(view->listensToFrames());
        } else {
            EXPECT_EQ(framesToComplete(), c.frames) << int(c.removal);
            EXPECT_EQ(view->jitterContainer()->numChildren(), 0) << "the image and looks went with it";
        }
        EXPECT_FALSE(node.isRemoving());
    }
}

TEST_F(NodeViewTest, ARemovalWithoutTexturesEndsOnTheNextFrame) {
    // Swaps the full atlas for one that holds only the atom's own picture, so the removal finds
    // none of its effect textures.
    assets.cleanup();
    testsupport::LabAssets bare;
    bare.addAtlas("game", {{"ablue", 45, 45, 0xFF0000FF}});
    node.setRemoval(Node::Removal::Eliminate);
    node.playRemoveAnimation();
    // The end must not be reported from inside playRemoveAnimation(): a caller still gets the
    // event on a later frame, here the first.
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(framesToComplete(), 1);
}

TEST_F(NodeViewTest, KindsBuildTheirLooksWithOrWithoutTheBirth) {
    node.setKind(Node::Kind::BonusFour, false);
    EXPECT_NE(view->electronAnimation(), nullptr) << "at once";
    EXPECT_TRUE(view->listensToFrames());
    // The electron shakes the atom every second frame within ±1.5.
    base::seedRandom(3);
    std::vector<double> xs;
    for (int f = 0; f < 12; ++f) frame(), xs.push_back(view->jitterContainer()->x());
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_LE(std::abs(xs[i]), 1.5);
    // Compares positions 1 and 2, 3 and 4, up to 9 and 10, counted from zero. An offset drawn on
    // one frame has to hold for the next; xs[0] stands alone and has no partner.
    for (size_t i = 1; i + 1 < xs.size(); i += 2) EXPECT_EQ(xs[i], xs[i + 1]) << i;

    node.setSelected(true);
    EXPECT_TRUE(view->isSelected());
    node.setKind(Node::Kind::BonusFive, true);
    EXPECT_FALSE(view->isSelected()) << "a change of kind deselects";
    EXPECT_EQ(view->electronAnimation(), nullptr);
    EXPECT_TRUE(view->isPlayingPreAnimation());
    // Starts at 1 and stops before 18, so 17 frames pass with the birth still playing and the
    // frame after them is the 18th.
    for (int f = 1; f < 18; ++f) frame();
    EXPECT_TRUE(view->isPlayingPreAnimation());
    frame();
    EXPECT_FALSE(view->isPlayingPreAnimation()) << "the birth ends at frame 18";
    ASSERT_NE(view->glowOutline(), nullptr);
    EXPECT_NE(view->starsAnimation(), nullptr);
    EXPECT_FALSE(node.isPlayingPreAnimation());
    EXPECT_EQ(view->image()->colorMatrix(), std::nullopt);

    // The looks follow the colour.
    node.setColorId("ared");
    node.buildChildren();
    EXPECT_EQ(view->glowOutline()->colorOutline()->name(), "outlineRed");
    // Kind None without a birth drops the looks at once, and the view stops listening to frames
    // because nothing is left to animate.
    node.setKind(Node::Kind::None, false);
    EXPECT_EQ(view->glowOutline(), nullptr);
    EXPECT_FALSE(view->listensToFrames());
}

TEST_F(NodeViewTest, GlowAlphasByFrameAndTheBirthBrightening) {
    view::GlowOutline outline("ablue");
    view::GlowRectangle rect("ablue");
    std::vector<double> o, r;
    for (int f = 0; f < 10; ++f) {
        outline.onEnterFrame(), rect.onEnterFrame();
        o.push_back(outline.colorOutline()->alpha()), r.push_back(rect.colorRectangle()->alpha());
    }
    // The outline falls by 0.2 a frame to 0 at frame 5, then climbs by 0.25 to 1 at frame 9. The
    // rectangle climbs by 0.2 to 1 at frame 5, holds, restarts from 0.5 at frame 7 and drops to 0
    // at frame 10.
    std::vector<double> wantO = {0.8, 0.6, 0.4, 0.2, 0, 0.25, 0.5, 0.75, 1, 1};
    std::vector<double> wantR = {0.2, 0.4, 0.6, 0.8, 1, 1, 0.5, 0.75, 1, 0};
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_NEAR(o[i], wantO[i], 1e-9) << i + 1;
        EXPECT_NEAR(r[i], wantR[i], 1e-9) << i + 1;
    }
    outline.cleanup(), rect.cleanup();

    auto image = std::make_shared<gpu::Image>(assets.getTexture("ablue"));
    auto birth = std::make_shared<view::PreBonusAnimationSprite>("ablue");
    // The sprite gets a plain pointer, so the shared pointer image has to live as long as the
    // birth uses it.
    birth->setAtomImage(image.get());
    std::vector<double> b;
    for (int f = 1; f <= 17; ++f) birth->onEnterFrame(), b.push_back(birth->brightness());
    // Nine frames stay at 0, then the steps grow from 0.25 to 1.25 and shrink again to 0.6, 0.4
    // and 0.2: 3.75 + 0.6 = 4.35, and the 17th frame reaches 4.95.
    std::vector<double> want = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0.25, 0.75, 1.5, 2.5, 3.75, 4.35, 4.75, 4.95};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(b[i], want[i], 1e-9) << i + 1;
    int complete = 0;
    events::Listener onComplete = [&](events::Event&) { ++complete; };
    birth->addEventListener(events::Event::COMPLETE, onComplete);
    // This is the 18th frame: it reports completion exactly once and takes the colour matrix off
    // the image, so the brightening leaves no trace.
    birth->onEnterFrame();
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(image->colorMatrix(), std::nullopt);
    // Measured after the completing frame, so an equal size later shows that the explicit
    // cleanup() put nothing into the pool twice.
    size_t pooled = view::Pool::size();
    birth->cleanup();  // a second clean-up returns nothing more
    EXPECT_EQ(view::Pool::size(), pooled);
}
