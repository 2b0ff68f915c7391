/*
 * Checks a mouse cursor drawn from a sprite in two worlds: off a device, where a bitmap made from
 * the sprite follows the mouse, and on a device, where there is no bitmap and the system pointer
 * stays visible. A cursor is created, given a layer, moved with update and then shown; shown
 * without a layer, it leaves the pointer alone. Mouse visibility is static state that the tests
 * share.
 */
#include <gtest/gtest.h>

#include "gameBase/views/CustomCursor.hpp"
#include "platform/device/Mouse.hpp"
#include "platform/display/Graphics.hpp"
#include "support/GameBaseWorld.hpp"

using gameBase::views::CustomCursor;
using platform::device::Mouse;

namespace {
std::shared_ptr<platform::display::Sprite> arrow(double x, double y) {
    auto s = std::make_shared<platform::display::Sprite>();
    s->graphics().beginFill(0xFF00FF);
    s->graphics().drawRect(x, y, 12, 16);
    s->graphics().endFill();
    return s;
}
}  // namespace

TEST(CustomCursor, OffADeviceTheBitmapFollowsTheMouseAndHidesThePointer) {
    testsupport::GameBaseWorld world(800, 600, false);
    auto& access = world.makeAccess();
    // The pointer's visibility outlives a test, so it is set here rather than taken over from
    // whatever ran before.
    Mouse::show();
    platform::display::Sprite layer;
    CustomCursor cursor(arrow(-4, -6), &access);
    EXPECT_FALSE(cursor.supportsNativeCursor());
    ASSERT_NE(cursor.cursorBitmap(), nullptr);
    EXPECT_EQ(cursor.cursorBitmap()->width(), 12);
    cursor.showCustomCursor();  // no layer yet: nothing shows, the pointer stays
    EXPECT_TRUE(Mouse::isVisible());
    cursor.setDisplayCursorLayer(&layer);
    cursor.update(100, 200);
    // The corner of the sprite's drawing is added to the mouse position: 100 - 4 = 96, and 200 - 6
    // - 10 = 184, with the ten pixels that the next test shows alone.
    EXPECT_EQ(cursor.cursorBitmap()->x(), 96);
    EXPECT_EQ(cursor.cursorBitmap()->y(), 184);
    cursor.showCustomCursor();
    EXPECT_FALSE(Mouse::isVisible());
    EXPECT_EQ(layer.numChildren(), 1);
    cursor.hideCustomCursor();
    EXPECT_TRUE(Mouse::isVisible());
    EXPECT_EQ(layer.numChildren(), 0);
    cursor.hideCustomCursor();  // not in the layer: only shows the pointer
    cursor.cleanup();
    // A second cleanup finds the bitmap already gone and must change nothing.
    cursor.cleanup();
    EXPECT_EQ(cursor.cursorBitmap(), nullptr);
    EXPECT_TRUE(Mouse::isVisible());
}

TEST(CustomCursor, ASpriteFromItsOriginSitsTenPixelsAboveTheMouse) {
    testsupport::GameBaseWorld world(800, 600, false);
    auto& access = world.makeAccess();
    CustomCursor cursor(arrow(0, 0), &access);
    cursor.update(50, 60);
    EXPECT_EQ(cursor.cursorBitmap()->x(), 50);
    EXPECT_EQ(cursor.cursorBitmap()->y(), 50);
}

TEST(CustomCursor, OnADeviceItDoesNothing) {
    testsupport::GameBaseWorld world(800, 600, true);
    auto& access = world.makeAccess();
    Mouse::show();
    platform::display::Sprite layer;
    CustomCursor cursor(arrow(0, 0), &access);
    cursor.setDisplayCursorLayer(&layer);
    cursor.update(10, 10);
    cursor.showCustomCursor();
    EXPECT_EQ(cursor.cursorBitmap(), nullptr);
    EXPECT_EQ(layer.numChildren(), 0);
    EXPECT_TRUE(Mouse::isVisible());
    cursor.hideCustomCursor();
    cursor.cleanup();
}
