/*
 * Checks a movie clip's timeline and the pixel results of bitmap filters. A symbol is defined in
 * the shared SymbolLibrary, created from there as a MovieClip and put on a Stage; frames run by
 * the clock then advance it, place its children from their keyframes and call the frame scripts.
 * Time moves only through runFrames, so the playhead can be checked after each step.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/draw/Filters.hpp"
#include "platform/display/FrameDriver.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"
#include "platform/testing/ManualClock.hpp"

using namespace platform::display;

namespace {
// Fills the shared library, clearing it first so that earlier definitions cannot interfere. Dot is
// built by a factory, while Screen is described by data alone: four frames, with a dot child
// present on frames 1 to 3.
void defineSymbols() {
    auto& lib = SymbolLibrary::instance();
    lib.clear();
    lib.define({"Dot", 1, {}, {}, [] {
                    auto s = std::make_shared<Shape>();
                    s->graphics().beginFill(0xFF0000);
                    s->graphics().drawRect(0, 0, 10, 10);
                    return std::static_pointer_cast<DisplayObject>(s);
                }});
    SymbolDefinition screen;
    screen.name = "Screen";
    screen.totalFrames = 4;
    screen.labels = {{"intro", 1}, {"outro", 3}};
    SymbolDefinition::Child dot;
    dot.name = "dot";
    dot.symbol = "Dot";
    dot.firstFrame = 1;
    dot.lastFrame = 3;
    dot.keyframes[1] = Placement{Matrix{1, 0, 0, 1, 0, 0}};
    dot.keyframes[2] = Placement{Matrix{2, 0, 0, 2, 5, 5}, 0.5};
    screen.children.push_back(dot);
    lib.define(screen);
}
}  // namespace

TEST(ClassicMovieClip, TimelineFramesLabelsScriptsAndNamedChildren) {
    platform::testing::ManualClock clock;
    FrameDriver driver;
    defineSymbols();
    auto stage = std::make_shared<Stage>(100, 100);
    auto clip = std::dynamic_pointer_cast<MovieClip>(SymbolLibrary::instance().create("Screen"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(SymbolLibrary::instance().create("Nope"), nullptr);
    std::vector<int> scripts;
    clip->addFrameScript(0, [&] { scripts.push_back(1); });
    // Script indices count from 0 but frames from 1, so index 2 is frame 3, the one labelled
    // outro.
    clip->addFrameScript(2, [&] { scripts.push_back(3); });
    auto dot = clip->getChildByName("dot");
    ASSERT_TRUE(dot);
    clock.runFrames(2);  // off stage: nothing moves
    EXPECT_EQ(clip->currentFrame(), 1);
    stage->addChild(clip);
    clock.runFrames(1);  // first shown: frame 1's script
    EXPECT_EQ(scripts, (std::vector<int>{1}));
    clock.runFrames(1);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(dot->scaleX(), 2);
    EXPECT_DOUBLE_EQ(dot->alpha(), 0.5);
    clock.runFrames(1);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(clip->currentLabel(), "outro");
    EXPECT_DOUBLE_EQ(dot->x(), 5);  // the last keyframe holds
    clock.runFrames(1);
    EXPECT_EQ(clip->getChildByName("dot"), nullptr);  // gone after frame 3
    clock.runFrames(1);                              // loops back to 1
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->getChildByName("dot"));
    clip->gotoAndStop("outro");
    EXPECT_EQ(clip->currentFrame(), 3);
    clock.runFrames(3);
    EXPECT_EQ(clip->currentFrame(), 3);
    // Frame 1 ran when first shown and again after the loop, frame 3 when played and again through
    // gotoAndStop. The frames spent stopped there add nothing.
    EXPECT_EQ(scripts, (std::vector<int>{1, 3, 1, 3}));
    clip->gotoAndStop("missing");  // an unknown label changes nothing
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST(Filters, OutsetsAndDropShadowPlacement) {
    DropShadowFilter shadow(3, 45, 0, 1, 0, 0);
    Rectangle r = shadow.generateRect({0, 0, 10, 10});
    EXPECT_NEAR(r.right(), 10 + 3 * std::cos(std::numbers::pi / 4), 1e-9);
    BitmapData src(8, 8, true, 0);
    src.fillRect({0, 0, 4, 4}, 0xFFFFFFFF);
    DropShadowFilter straight(2, 0, 0x0000FF, 1, 0, 0);
    // The square covers x 0 to 3 and its shadow x 2 to 5, so pixel 1 shows the square, pixel 5
    // only the shadow and pixel 7 neither.
    auto out = straight.apply(src);
    EXPECT_EQ(out->getPixel32(1, 1), 0xFFFFFFFFu);  // the object over its shadow
    EXPECT_EQ(out->getPixel32(5, 1), 0xFF0000FFu);  // the shadow, moved 2 to the right
    EXPECT_EQ(out->getPixel32(7, 1), 0u);
    // Each colour row computes 255 minus its channel and the last row copies alpha, so opaque
    // white becomes opaque black.
    ColorMatrixFilter invert({-1, 0, 0, 0, 255, 0, -1, 0, 0, 255, 0, 0, -1, 0, 255, 0, 0, 0, 1, 0});
    EXPECT_EQ(invert.apply(src)->getPixel32(1, 1), 0xFF000000u);
}
