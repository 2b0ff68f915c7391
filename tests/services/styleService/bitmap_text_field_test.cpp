/*
 * Checks how the style service turns a text field into a bitmap: the pixel size it picks, the
 * place it takes in the display list and the moments at which it redraws. Fields come from the
 * text styler through label(), go through convertTextFieldToBitmap() and are then changed through
 * the bitmap, which keeps writing to its source field. The last test compares rendered text with a
 * stored image.
 */
#include "StyleFixture.hpp"

#include <cmath>

#include "platform/draw/Filters.hpp"
#include "platform/display/Shape.hpp"
#include "platform/screen/Display.hpp"
#include "services/styleService/data/StaticColorData.hpp"
#include "support/Golden.hpp"
#include "support/GpuScene.hpp"

using namespace styletest;

namespace {

// Fields with the same text and size measure the same, so the tests can compare their bitmaps with
// one another.
std::shared_ptr<display::TextField> label(ITextStyler& styler, const std::string& text, uint32_t size = 20) {
    auto field = styler.newTextField(size, 0xFFFFFF, "left", 0, true, false, true);
    field->setText(text);
    return field;
}

}  // namespace

TEST_F(StyleFixture, BitmapTextFieldIsSizedByTheFilterRectangle) {
    start();
    auto plain = label(styler(), "Replay");
    auto plainBitmap = service->convertTextFieldToBitmap(plain);
    // A bitmap has whole pixels, so a fractional text size is rounded up and no edge is cut off.
    EXPECT_EQ(plainBitmap->bitmapData()->width(), static_cast<int>(std::ceil(plain->width())));
    EXPECT_EQ(plainBitmap->bitmapData()->height(), static_cast<int>(std::ceil(plain->height())));
    EXPECT_TRUE(plainBitmap->smoothing);

    // A shadow with no blur, 3 pixels to the right and 3 below.
    auto shadowed = label(styler(), "Replay");
    // A distance of 3 * sqrt(2) at 45 degrees gives 3 * sqrt(2) * cos(45) = 3 pixels on each axis,
    // hence the growth by exactly 3 below.
    styler().addTextShadow(*shadowed, 0, 3 * std::sqrt(2.0), 45, 0, 0, 1);
    auto shadowedBitmap = service->convertTextFieldToBitmap(shadowed);
    EXPECT_EQ(shadowedBitmap->bitmapData()->width(), plainBitmap->bitmapData()->width() + 3);
    EXPECT_EQ(shadowedBitmap->bitmapData()->height(), plainBitmap->bitmapData()->height() + 3);

    auto scaled = label(styler(), "Replay");
    scaled->setScale(2);
    auto scaledBitmap = service->convertTextFieldToBitmap(scaled);
    // Rounding can differ by one: a width of 50.3 gives 51, doubled 102, while the scaled 100.6
    // gives 101.
    EXPECT_NEAR(scaledBitmap->bitmapData()->width(), 2 * plainBitmap->bitmapData()->width(), 1);
    EXPECT_NEAR(scaledBitmap->bitmapData()->height(), 2 * plainBitmap->bitmapData()->height(), 1);

    // The second argument multiplies the pixels without touching the bitmap's scale, so the result
    // shows twice as large until the caller scales it down.
    auto sharp = service->convertTextFieldToBitmap(label(styler(), "Replay"), 2);
    EXPECT_EQ(sharp->bitmapData()->width(), 2 * plainBitmap->bitmapData()->width());
    EXPECT_DOUBLE_EQ(sharp->scaleX(), 1);  // not scaled back
}

TEST_F(StyleFixture, BitmapTextFieldTakesTheFieldsPlaceAndRedrawsOnlyOnItsOwnSets) {
    start();
    auto holder = std::make_shared<display::Sprite>();
    auto field = label(styler(), "7");
    field->setX(40);
    field->setY(12);
    holder->addChild(field);
    holder->addChild(std::make_shared<display::Shape>());
    auto bitmap = service->convertTextFieldToBitmap(field);
    EXPECT_EQ(field->parent(), nullptr);
    EXPECT_EQ(bitmap->parent(), holder.get());
    EXPECT_DOUBLE_EQ(bitmap->x(), 40);
    EXPECT_DOUBLE_EQ(bitmap->y(), 12);
    EXPECT_EQ(bitmap->drawCount(), 1);

    // Keeps the first pixel data alive, so that its disposal can be checked after the redraw has
    // replaced it.
    auto first = bitmap->bitmapData();
    int narrow = first->width();
    holder->addChild(std::make_shared<display::Shape>());  // now above the bitmap
    field->setText("changed directly");                      // shows only at the next set
    EXPECT_EQ(bitmap->drawCount(), 1);
    // Sets the text on the source field too, overwriting the direct change, and then draws again.
    bitmap->setText("7 777");
    EXPECT_EQ(bitmap->text(), "7 777");
    EXPECT_EQ(bitmap->drawCount(), 2);
    EXPECT_TRUE(first->disposed());
    EXPECT_GT(bitmap->bitmapData()->width(), narrow);
    // The redraw puts the bitmap on top of its siblings instead of keeping its old index: with two
    // shapes beside it, it ends at index 2.
    EXPECT_EQ(holder->getChildIndex(bitmap.get()), holder->numChildren() - 1);
    bitmap->setTextColor(0xFF0000);
    EXPECT_EQ(field->textColor(), 0xFF0000u);
    EXPECT_EQ(bitmap->drawCount(), 3);
    bitmap->destroy();
    EXPECT_EQ(bitmap->bitmapData(), nullptr);

    // A field without a parent gives a bitmap without one, which the caller has to add.
    auto loose = service->convertTextFieldToBitmap(label(styler(), "x"));
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_DOUBLE_EQ(loose->x(), 0);
    // No text was set on this field, yet the bitmap must still be at least one pixel wide.
    auto empty = service->convertTextFieldToBitmap(styler().newTextField(12, 0, "left", 0, false));
    EXPECT_GE(empty->bitmapData()->width(), 1);
}

TEST_F(StyleFixture, ShadowedBitmapTextGolden) {
    start();
    platform::screen::Display d(testsupport::displayOptions(220, 90));
    d.stage()->color = 0x6A2BA0;
    auto holder = std::make_shared<display::Sprite>();
    d.stage()->addChild(holder);

    auto normal = label(styler(), "Play again", 24);
    styler().setTextAndShadowColors(*normal, *StaticColorData::DELUXE_CLASSIC_PURPLE);
    normal->setX(10);
    normal->setY(8);
    holder->addChild(normal);
    // The field was placed before this call, so the bitmap takes over its parent and position; the
    // sharp one below is converted loose and placed by hand.
    auto bitmap = service->convertTextFieldToBitmap(normal);

    auto sharp = label(styler(), "Zuzerodi 250", 24);
    styler().setTextAndShadowColors(*sharp, *StaticColorData::DELUXE_CLASSIC_ORANGE);
    auto sharpBitmap = service->convertTextFieldToBitmap(sharp, 2);
    sharpBitmap->setScale(0.5);  // drawn twice as large, shown at its size
    sharpBitmap->setX(10);
    sharpBitmap->setY(48);
    holder->addChild(sharpBitmap);

    auto frame = d.captureFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(testsupport::matchesGolden(*frame, "services/styleService/golden/shadowed_bitmap_text.png", 24));
}
