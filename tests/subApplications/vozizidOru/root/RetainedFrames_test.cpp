// Over a played game (swaps, removals, falls, cascades, the count-down),
// every frame drawn only where it changed holds the pixels of the same
// frame drawn whole.
#include <gtest/gtest.h>

#include "platform/render/SdlRenderer.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/LevelBoard.hpp"
#include "support/LabScene.hpp"

using namespace subApplications::vozizidOru;
using namespace platform;

TEST(RetainedFrames, EveryFrameOfAPlayedGameMatchesTheSameFrameDrawnWhole) {
    testsupport::LabScene s(800, 500, screen::Backend::Software);
    // The statistics and the pixel read-back belong to this renderer, so the test needs the
    // software backend; another renderer would give null here.
    auto* renderer = dynamic_cast<render::SdlRenderer*>(s.display->renderer());
    ASSERT_TRUE(renderer && renderer->retained());
    s.scene().replay();
    int waited = 0, partial = 0, compared = 0;
    uint64_t drawn = 0;
    const uint64_t window = uint64_t(s.display->width()) * uint64_t(s.display->height());
    // 600 frames are 25 s of play at 24 frames a second.
    for (int f = 0; f < 24 * 25; ++f) {
        auto* board = s.scene().levelBoard();
        // The level board stays up for 24 frames so that its own drawing is compared too. The same
        // counter also spaces the moves, so it is reset after either step.
        if (board && board->parent() && ++waited > 24) {
            s.scene().removeLevelBoard();
            waited = 0;
        } else if (s.scene().waitingForMove() && ++waited > 6) {
            s.playOneMove();
            waited = 0;
        }
        s.frames(1);
        // Reset right before the partial draw, so the figures cover that draw alone and not the
        // full redraw of the previous round.
        renderer->resetStats();
        // False means that nothing was drawn, so there is nothing to compare.
        if (!s.display->renderFrame()) continue;
        drawn += renderer->stats().pixelsDrawn;
        partial += renderer->stats().pixelsDrawn < window;
        // Has to be read before the redraw below replaces the pixels.
        auto kept = renderer->readPixels();
        // Drops what was kept, so that the forced frame is drawn whole from the same scene state.
        renderer->invalidate();
        s.display->renderFrame(true);
        auto whole = renderer->readPixels();
        ASSERT_TRUE(kept && whole);
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < whole->height(); ++y)
            for (int x = 0; x < whole->width(); ++x)
                if (kept->getPixel32(x, y) != whole->getPixel32(x, y) && differing++ == 0) firstX = x, firstY = y;
        ASSERT_EQ(differing, 0) << "frame " << f << ", first at " << firstX << ", " << firstY;
        ++compared;
    }
    // Guards against a run that passes because hardly any frame was compared.
    EXPECT_GT(compared, 100);
    EXPECT_GT(partial, compared / 2) << "most frames draw only what changed";
    EXPECT_LT(double(drawn) / double(window * uint64_t(compared)), 0.6);
}
