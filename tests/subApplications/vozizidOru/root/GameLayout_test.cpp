/*
 * Checks how the game area is fitted to a screen and how the parts are placed in it.
 * setGamePositionAndScale must come first: it sets the scene's scale and the adjusted size that
 * makeGameLayout then places the parts by. The parts are plain rectangles of known size, so each
 * expected position can be worked out by hand.
 */
#include "subApplications/vozizidOru/GameLayout.hpp"

#include <gtest/gtest.h>

#include "platform/gpu/Mesh.hpp"

using namespace subApplications::vozizidOru;
using namespace platform;

TEST(GameLayout, FitsTheDesignAreaToScreens) {
    // The scale is the smaller of w / 800 and (h − 22 − bar) / 497. For 1024 × 768 that is 1.28,
    // and the height left is 746 / 1.28 = 582.8, cut to 582, a stretch of 582.8 / 497 = 1.1727.
    // For 2436 × 1125 the height decides: 1103 / 497 = 2.219, and 2436 / 2.219 gives a width of
    // 1097.
    struct Case {
        double w, h, bar;
        double scale, vStretch;
        int adjW, adjH;
        double y;
    } cases[] = {
        {1024, 768, 0, 1.28, 1.1726609657947686, 800, 582, 22},
        {2436, 1125, 0, 2.2193158953722336, 1, 1097, 497, 22},
        {800, 497 + 22 + 103, 103, 1, 1, 800, 497, 125},
        {1280, 800, 0, 778.0 / 497, 1, 817, 497, 22},
    };
    for (auto& c : cases) {
        auto scene = std::make_shared<gpu::Sprite>();
        GameLayout layout;
        layout.setGamePositionAndScale(*scene, c.w, c.h, c.bar);
        EXPECT_DOUBLE_EQ(scene->scaleX(), c.scale) << c.w;
        EXPECT_DOUBLE_EQ(scene->scaleY(), c.scale) << c.w;
        EXPECT_DOUBLE_EQ(layout.verticalStretch(), c.vStretch) << c.w;
        EXPECT_EQ(layout.adjustedWidth(), c.adjW) << c.w;
        EXPECT_EQ(layout.adjustedHeight(), c.adjH) << c.w;
        // The scene starts 22 below the bar, so a bar of 103 gives 125.
        EXPECT_DOUBLE_EQ(scene->y(), c.y);
        EXPECT_DOUBLE_EQ(scene->x(), 0);
    }
}

namespace {
// A sprite has no size of its own; the quad inside gives it one.
std::shared_ptr<gpu::Sprite> box(double w, double h) {
    auto s = std::make_shared<gpu::Sprite>();
    s->addChild(std::make_shared<gpu::Quad>(w, h));
    return s;
}
}  // namespace

TEST(GameLayout, PlacesThePartsOnADevice) {
    auto scene = std::make_shared<gpu::Sprite>();
    GameLayout layout;
    layout.setGamePositionAndScale(*scene, 1024, 768, 0);  // 800 × 582
    auto background = box(800, 582), board = box(460, 460), character = box(200, 300), jar1 = box(50, 80),
         jar2 = box(60, 90), flask = box(100, 270), hint = box(10, 10), hud = box(400, 100);
    // The board's starting place matters, because the layout adds its shift to it: 38.5 + 85 =
    // 123.5.
    board->setX(48.5), board->setY(38.5);
    layout.makeGameLayout(*scene, background, board, character, jar1, jar2, flask, hint, hud, false);
    EXPECT_DOUBLE_EQ(background->y(), 85) << "on a tall screen the background moves down";
    EXPECT_DOUBLE_EQ(board->y(), 38.5 + 85);
    // Centres the character between the board's width and the right edge, (800 + 460) / 2 = 630,
    // so its left side is at 530.
    EXPECT_DOUBLE_EQ(character->x(), (800 + 460 + 200) / 2.0 - 200);
    EXPECT_DOUBLE_EQ(character->y(), 582 - 300 + 30 * layout.verticalStretch());
    EXPECT_DOUBLE_EQ(jar2->x(), 800 - 60);
    EXPECT_DOUBLE_EQ(jar1->x(), 800 - 60 - 55);
    EXPECT_DOUBLE_EQ(jar1->y(), jar2->y() + 20 * layout.verticalStretch());
    EXPECT_DOUBLE_EQ(flask->x(), 482);
    EXPECT_DOUBLE_EQ(flask->y(), 582 - 270);
    EXPECT_EQ(hint->parent(), board.get());
    // The HUD is wider than the room right of the board (800 − 460 − 20).
    EXPECT_DOUBLE_EQ(hud->width(), 320);
    // Shrunk in proportion: 320 / 400 = 0.8, and 0.8 × 100 = 80.
    EXPECT_DOUBLE_EQ(hud->height(), 80);
    EXPECT_DOUBLE_EQ(hud->x(), 800 - 320 - 8);
    EXPECT_DOUBLE_EQ(hud->y(), -12);
    // Child order is drawing order, back to front. The hint is absent because it became a child of
    // the board.
    std::vector<gpu::Sprite*> order;
    for (auto& c : scene->children()) order.push_back(static_cast<gpu::Sprite*>(c.get()));
    EXPECT_EQ(order, (std::vector<gpu::Sprite*>{background.get(), board.get(), hud.get(), character.get(), jar1.get(),
                                                 jar2.get(), flask.get()}));
}

TEST(GameLayout, NarrowHudKeepsItsSizeAndDesktopCharacterStandsRight) {
    auto scene = std::make_shared<gpu::Sprite>();
    GameLayout layout;
    layout.setGamePositionAndScale(*scene, 2436, 1125, 0);  // 1097 × 497
    // The room beside the board is 1097 − 460 − 20 = 617, so a HUD 300 wide needs no shrinking.
    auto background = box(1097, 497), board = box(460, 460), character = box(200, 300), hud = box(300, 90);
    layout.makeGameLayout(*scene, background, board, character, box(5, 5), box(5, 5), box(5, 5), nullptr, hud, false);
    EXPECT_DOUBLE_EQ(background->y(), 0);
    EXPECT_DOUBLE_EQ(hud->width(), 300);
    EXPECT_DOUBLE_EQ(hud->x(), 1097 - 300 - 8);

    auto scene2 = std::make_shared<gpu::Sprite>();
    GameLayout desk;
    // 600 − 22 − 81 = 497 gives a scale of 1 and a width of 800. The character then stands at 600,
    // against the right edge, where the device rule would give 530.
    desk.setGamePositionAndScale(*scene2, 800, 600, 81);
    auto ch = box(200, 300);
    // Neither a hint nor a HUD is given, and the layout has to cope with both being null.
    desk.makeGameLayout(*scene2, box(desk.adjustedWidth(), desk.adjustedHeight()), box(460, 460), ch, box(5, 5),
                        box(5, 5), box(5, 5), nullptr, nullptr, true);
    EXPECT_DOUBLE_EQ(ch->x(), desk.adjustedWidth() - 200);
}
