/*
 * Follows the banner text through its pop-in, stay and hide, and checks where the drop tubes
 * stand. The banner's tweens and delayed calls run on the process-wide default juggler, which the
 * fixture advances by hand in steps of 1/24 s. The two overlapping-text tests pin down which of
 * the pending steps survive when a new text comes.
 */
#include <gtest/gtest.h>

#include "platform/anim/Juggler.hpp"
#include "subApplications/vozizidOru/gameObjects/DropTubes.hpp"
#include "subApplications/vozizidOru/gameObjects/view/Text.hpp"
#include "support/LabAssets.hpp"

using namespace subApplications::vozizidOru::gameObjects;
using namespace platform;

namespace {
struct BannerTest : ::testing::Test {
    // The juggler is shared by the whole process, so tweens and delayed calls left by one test
    // must not run on in the next.
    ~BannerTest() override { anim::defaultJuggler().purge(); }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest step: 0.8 s is 19.2 steps and runs 19.
        for (int i = 0; i < int(seconds * 24 + 0.5); ++i) anim::defaultJuggler().advanceTime(1 / 24.0);
    }
    std::shared_ptr<gpu::Sprite> scene = std::make_shared<gpu::Sprite>();
    std::shared_ptr<view::Text> banner = std::make_shared<view::Text>(scene.get(), 800, 497);
    int completes = 0;
    events::Listener counter = [this](events::Event&) { ++completes; };
};
}  // namespace

TEST_F(BannerTest, PopsInCentredStaysAndGoes) {
    banner->addEventListener(view::Text::SHOWING_TEXT_COMPLETE, counter);
    EXPECT_EQ(view::Text::instance, banner.get());
    banner->setText("4 ATOM BONUS!", 0.5, 0.5);  // the banner's own, with its default times
    EXPECT_EQ(banner->parent(), scene.get());
    EXPECT_DOUBLE_EQ(banner->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(banner->x(), 200);  // (800 − 400) / 2
    // Half-way through the pop-in the width has grown, and x must have followed to keep the banner
    // centred.
    run(0.25);
    EXPECT_NEAR(banner->x(), (800 - banner->width()) / 2, 1e-9);
    run(0.25);
    EXPECT_DOUBLE_EQ(banner->scaleX(), 1);
    EXPECT_DOUBLE_EQ(banner->x(), 0);
    run(0.5);
    EXPECT_EQ(banner->parent(), nullptr);
    EXPECT_EQ(banner->text(), "");
    EXPECT_EQ(completes, 1);
}

TEST_F(BannerTest, ASecondTextDuringThePopInRestartsItWithItsOwnTimes) {
    banner->addEventListener(view::Text::SHOWING_TEXT_COMPLETE, counter);
    banner->setText("CASH BONUS!", 2, 1);
    // Only a quarter of the 2 s pop-in has passed when the second text comes.
    run(0.5);
    banner->setText("5 ATOM BONUS!", 0.5, 0.5);
    EXPECT_DOUBLE_EQ(banner->scaleX(), 0.5);
    run(1);
    EXPECT_EQ(banner->parent(), nullptr);
    EXPECT_EQ(completes, 1) << "the first pop-in never ended, so it made no delayed hide";
}

TEST_F(BannerTest, AnEarlierDelayedHideStillHidesALaterText) {
    banner->addEventListener(view::Text::SHOWING_TEXT_COMPLETE, counter);
    banner->setText("one", 0.5, 1);
    run(0.75);  // popped in; hide due at 1.5 s
    // Its own times would end it at 0.75 + 2 + 1 = 3.75 s, but the first text's hide is still due
    // at 1.5 s.
    banner->setText("OOPS, BAD LUCK! YOU'RE OUT\nOF MOVES! TRY AGAIN!", 2, 1);
    // 18 + 19 steps make about 1.54 s, just past that hide.
    run(0.8);
    EXPECT_EQ(banner->parent(), nullptr) << "hidden by the first text's delayed call";
    EXPECT_EQ(completes, 1);
    run(3);
    EXPECT_EQ(completes, 1) << "the interrupted pop-in made no delayed call";
}

TEST(DropTubes, EightTubesStandOnTheTopRow) {
    testsupport::LabAssets assets;
    assets.addAtlas("game", {{"dropTubeClosed", 40, 100, 0xFF808080}});
    DropTubes tubes;
    ASSERT_EQ(tubes.numChildren(), 8);
    for (int i = 0; i < 8; ++i) {
        auto b = tubes.getChildAt(i)->getBounds(&tubes);
        // Each tube is 40 wide and centred on a multiple of 59, so the first starts at −20 and the
        // second at 39.
        EXPECT_DOUBLE_EQ(b.x, 59 * i - 20);
        EXPECT_DOUBLE_EQ(b.bottom(), -22);
    }
    tubes.cleanup();
    EXPECT_EQ(tubes.numChildren(), 0);
}
