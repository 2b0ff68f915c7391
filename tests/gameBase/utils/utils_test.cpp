/*
 * Pins down the small helpers for colours, alignment, bitmaps, filters, skins and text by exact
 * numbers. Most cases call a static function on a shape or format built on the spot and check what
 * it returned or changed in place. Wherever input may be absent or malformed, such as null
 * objects, empty codes or numbers that are too large, the expected fallback is part of the test.
 * The text field case alone sets up a game world first, because its fields depend on the fonts.
 */
#include <gtest/gtest.h>

#include "gameBase/utils/AlignmentGpuUtil.hpp"
#include "gameBase/utils/AlignmentUtil.hpp"
#include "gameBase/utils/BitmapUtil.hpp"
#include "gameBase/utils/ColorUtil.hpp"
#include "gameBase/utils/FilterUtil.hpp"
#include "gameBase/utils/SkinUtil.hpp"
#include "gameBase/utils/TextUtil.hpp"
#include "platform/base/Trace.hpp"
#include "platform/display/Graphics.hpp"
#include "platform/display/Shape.hpp"
#include "support/GameBaseWorld.hpp"

using namespace gameBase::utils;
using platform::display::ColorTransform;
using platform::display::Shape;

namespace {
// The offset (x, y) goes into the drawing and not into the shape's position, which allows bounds
// that start below zero.
std::shared_ptr<Shape> box(double x, double y, double w, double h, uint32_t color = 0xFF0000) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}
}  // namespace

TEST(ColorUtil, TintSetsMultipliersAndOffsetsAndKeepsAlpha) {
    ColorTransform ct;
    ct.alphaMultiplier = 0.5;
    ct.alphaOffset = 7;
    // Works in place and returns its argument, so calls can be chained.
    ColorTransform& same = ColorUtil::tint(ct, 0xFFFFFF, 0.2);
    EXPECT_EQ(&same, &ct);
    // The multiplier is 1 − 0.2 = 0.8 in steps of 1/256: 204.8 rounds to 205. The offset is the
    // tint's share, 255 × 0.2 = 51.
    EXPECT_DOUBLE_EQ(ct.redMultiplier, 205.0 / 256);
    EXPECT_DOUBLE_EQ(ct.blueMultiplier, 205.0 / 256);
    EXPECT_DOUBLE_EQ(ct.redOffset, 51);
    EXPECT_DOUBLE_EQ(ct.greenOffset, 51);
    EXPECT_DOUBLE_EQ(ct.alphaMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(ct.alphaOffset, 7);

    ColorUtil::tint(ct, 0xCCCCCC, 0.5);  // the disabled look
    EXPECT_DOUBLE_EQ(ct.greenMultiplier, 0.5);
    // 0xCC is 204, and half of it is 102.
    EXPECT_DOUBLE_EQ(ct.greenOffset, 102);
    ColorUtil::tint(ct, 0xCCCCCC, 0);  // no tint at all
    EXPECT_DOUBLE_EQ(ct.redMultiplier, 1);
    EXPECT_DOUBLE_EQ(ct.redOffset, 0);
    ColorUtil::tint(ct, 0xFF0000, 7);  // clamped to 1
    // At full strength the old colour is multiplied away and the tint remains: 255 for red, 0 for
    // green.
    EXPECT_DOUBLE_EQ(ct.redMultiplier, 0);
    EXPECT_DOUBLE_EQ(ct.redOffset, 255);
    EXPECT_DOUBLE_EQ(ct.greenOffset, 0);
}

TEST(ColorUtil, ChannelArithmeticAndTexts) {
    // The default step takes 64 from each channel. 0x10, 0x20 and 0x30 are all smaller, so they
    // stop at 0, while 0xFF becomes 0xBF.
    EXPECT_EQ(ColorUtil::darken(0x102030), 0x000000u);
    EXPECT_EQ(ColorUtil::darken(0xFFFFFF), 0xBFBFBFu);
    // The step is signed and is added to each channel, so +16 makes the colour brighter: 0x10
    // becomes 0x20.
    EXPECT_EQ(ColorUtil::darken(0xAA102030, 16), 0x203040u);  // the top byte is dropped
    // Lightening adds 16 by default and stops at 0xFF, so white stays white.
    EXPECT_EQ(ColorUtil::lighten(0xFFFFFF), 0xFFFFFFu);
    EXPECT_EQ(ColorUtil::lighten(0x000000), 0x101010u);
    EXPECT_DOUBLE_EQ(ColorUtil::power(0xFFFFFF), 1);
    // Brightness runs from 0 to 1; 0x40 is 64 / 255 ≈ 0.251, hence the tolerance.
    EXPECT_NEAR(ColorUtil::power(0x404040), 0.25, 0.001);
    EXPECT_EQ(ColorUtil::extractRed(0x123456), 0x12u);
    EXPECT_EQ(ColorUtil::extractGreen(0x123456), 0x34u);
    EXPECT_EQ(ColorUtil::extractBlue(0x123456), 0x56u);
    // Leading zeros are not kept, so the text can be shorter than six digits and carries no
    // prefix.
    EXPECT_EQ(ColorUtil::convertUintToString(0x00FF00), "ff00");
    EXPECT_EQ(ColorUtil::convertUintToString(0xFF8800), "ff8800");
    EXPECT_EQ(ColorUtil::convertUintToString(0x0000FF), "ff");
    EXPECT_EQ(ColorUtil::convertStringToUint("0xff8800"), 0xFF8800u);
    EXPECT_EQ(ColorUtil::convertStringToUint("255"), 255u);
    // A colour name is not a number and reads as 0, which is also black; the caller cannot tell
    // the two apart.
    EXPECT_EQ(ColorUtil::convertStringToUint("blue"), 0u);
    // Texts from outside beyond 32 bits are no colour; negative ones wrap.
    EXPECT_EQ(ColorUtil::convertStringToUint("1e300"), 0u);
    EXPECT_EQ(ColorUtil::convertStringToUint("-1e300"), 0u);
    EXPECT_EQ(ColorUtil::convertStringToUint("0x123456789abcdef01"), 0u);
    EXPECT_EQ(ColorUtil::convertStringToUint("-1"), 0xFFFFFFFFu);
}

TEST(AlignmentGpuUtil, RowsAndColumnsSkipNullEntries) {
    auto a = box(0, 0, 40, 20), b = box(0, 0, 30, 50);
    // The row is as high as its tallest entry, so the first box sits at (50 − 20) / 2 = 15. The
    // second starts at 40 + 10 = 50: the null entry takes neither width nor a gap.
    AlignmentGpuUtil::alignHBox(10, "center", {a.get(), nullptr, b.get()});
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(a->y(), 15);
    EXPECT_EQ(b->x(), 50);
    EXPECT_EQ(b->y(), 0);

    auto c = box(0, 0, 40, 20), d = box(0, 0, 30, 50);
    // The widest box, 40, sets the right edge, so the narrower one moves to 40 − 30 = 10. It
    // stands below the first at 20 + 5 = 25.
    AlignmentGpuUtil::alignVBox(5, "right", {c.get(), d.get()});
    EXPECT_EQ(c->x(), 0);
    EXPECT_EQ(c->y(), 0);
    EXPECT_EQ(d->x(), 10);
    EXPECT_EQ(d->y(), 25);

    // Gives x a value that no alignment would produce, so that an unchanged x can be recognised.
    d->setX(3);
    AlignmentGpuUtil::alignVBox(5, "middle", {c.get(), d.get()});  // an unknown word leaves x
    EXPECT_EQ(d->x(), 3);
}

TEST(AlignmentUtil, PlacesOnTheScreenAndReadsCodes) {
    auto o = box(0, 0, 100, 50);
    // Centre gives (800 − 100) / 2 = 350 and bottom gives 600 − 50 = 550.
    AlignmentUtil::alignToScreen(o.get(), "bottom", "center", 0, 0, 800, 600);
    EXPECT_EQ(o->x(), 350);
    EXPECT_EQ(o->y(), 550);
    // The offset 9 is applied at the top, while right alignment does not use the 7: 800 − 100 =
    // 700.
    AlignmentUtil::alignToScreen(o.get(), "top", "right", 7, 9, 800, 600);
    EXPECT_EQ(o->x(), 700);
    EXPECT_EQ(o->y(), 9);
    // An unknown word leaves its own axis alone: y keeps 9 while x is set to the left offset.
    AlignmentUtil::alignToScreen(o.get(), "?", "left", 7, 9, 800, 600);
    EXPECT_EQ(o->x(), 7);
    EXPECT_EQ(o->y(), 9);
    // A null object is accepted and nothing happens.
    AlignmentUtil::alignToScreen(nullptr, "top", "left", 0, 0, 1, 1);
    // Half of the space left over: (300 − 100) / 2 and (250 − 50) / 2 are both 100.
    AlignmentUtil::centerHorizontal(300, o.get());
    AlignmentUtil::centerVertical(250, o.get());
    EXPECT_EQ(o->x(), 100);
    EXPECT_EQ(o->y(), 100);
    // The first letter of a two-letter code is the vertical part and the second the horizontal
    // one. A code of another length, or none at all, yields nullopt.
    EXPECT_EQ(AlignmentUtil::getVerticalAlignment(std::string("TL")), "T");
    EXPECT_EQ(AlignmentUtil::getHorizontalAlignment(std::string("TL")), "L");
    EXPECT_EQ(AlignmentUtil::getHorizontalAlignment(std::string("TLX")), std::nullopt);
    EXPECT_EQ(AlignmentUtil::getVerticalAlignment(std::string("")), std::nullopt);
    EXPECT_EQ(AlignmentUtil::getVerticalAlignment(std::nullopt), std::nullopt);
}

TEST(BitmapUtil, DrawsFromTheBoundsOriginAtAScale) {
    // The drawing starts left of and above its origin. Without a shift by its bounds, just the
    // lower right quarter would land in the bitmap.
    auto drawing = box(-10, -5, 20, 10, 0x00FF00);
    auto bounds = BitmapUtil::getBounds(*drawing);
    EXPECT_EQ(bounds, (platform::display::Rectangle{-10, -5, 20, 10}));
    auto data = BitmapUtil::createBitmapData(*drawing);
    ASSERT_EQ(data->width(), 20);
    ASSERT_EQ(data->height(), 10);
    // Opposite corners are both filled, so the drawing covers the bitmap exactly.
    EXPECT_EQ(data->getPixel32(0, 0), 0xFF00FF00u);
    EXPECT_EQ(data->getPixel32(19, 9), 0xFF00FF00u);
    auto half = BitmapUtil::createBitmapData(*drawing, 0.5, 0.5);
    EXPECT_EQ(half->width(), 10);
    EXPECT_EQ(half->height(), 5);
    EXPECT_EQ(half->getPixel32(5, 2), 0xFF00FF00u);

    EXPECT_EQ(BitmapUtil::createBitmap(nullptr), nullptr);
    // A shape without any drawing has no area to copy, so the result is null, as for a null
    // source.
    EXPECT_EQ(BitmapUtil::createBitmap(std::make_shared<Shape>()), nullptr);
    // The two scales are independent: 20 × 2 = 40 wide and 10 × 1 = 10 high.
    auto bitmap = BitmapUtil::createBitmap(drawing, 2, 1);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->width(), 40);
    EXPECT_EQ(bitmap->height(), 10);
}

TEST(FilterUtil, TheLabelShadowFollowsTheButtonScale) {
    // For scale 3 the blur is 4.5 × 3, the strength 6 × 3 and the distance 0.5 × 3.
    auto f = FilterUtil::getPredefinedLabelDropShadowFilter(3, 0x123456);
    EXPECT_DOUBLE_EQ(f->blurX, 13.5);
    EXPECT_DOUBLE_EQ(f->blurY, 13.5);
    EXPECT_DOUBLE_EQ(f->strength, 18);
    EXPECT_DOUBLE_EQ(f->distance, 1.5);
    EXPECT_DOUBLE_EQ(f->angle, 90);
    EXPECT_EQ(f->quality, 1);
    EXPECT_EQ(f->color, 0x123456u);
    EXPECT_DOUBLE_EQ(f->alpha, 1);
    EXPECT_FALSE(f->inner);
    // Without a colour argument the shadow is black.
    EXPECT_EQ(FilterUtil::getPredefinedLabelDropShadowFilter(1)->color, 0u);
}

TEST(SkinUtil, AnUnknownClassGivesNullAndATrace) {
    // Collects the trace lines written while it is in scope, so it has to exist before the call.
    platform::base::CapturingTraceSink traces;
    EXPECT_EQ(SkinUtil::createButtonSkin("NoSuchSkin"), nullptr);
    ASSERT_EQ(traces.lines().size(), 1u);
    // rfind() with position 0 tests for a prefix; the error text after it is left open.
    EXPECT_EQ(traces.lines()[0].rfind("[GameBase].createButtonSkin(): NoSuchSkin definition not found, error: ", 0), 0u);
}

TEST(TextUtil, RatePlaceholders) {
    EXPECT_EQ(TextUtil::substitutePatternWithZuzeRodiValue("Earn 1 per [X] points, [X]!", 200),
              "Earn 1 per 200 points, 200!");
    // The small [x] is a fallback used when no capital [X] occurs, so here it stays.
    EXPECT_EQ(TextUtil::substitutePatternWithZuzeRodiValue("[X] and [x]", 200), "200 and [x]");
    // Zero is a value like any other and is inserted.
    EXPECT_EQ(TextUtil::substitutePatternWithZuzeRodiValue("only [x]", 0), "only 0");
    EXPECT_EQ(TextUtil::substitutePatternWithZuzeRodiValue("none", 5), "none");
    // The replacement contains the pattern itself. The search continues behind the inserted text,
    // otherwise it would never end.
    EXPECT_EQ(TextUtil::substitutePatternWithValue("a-b-c", "-", "+-"), "a+-b+-c");
    // An empty pattern would match at every position, so the text is returned unchanged.
    EXPECT_EQ(TextUtil::substitutePatternWithValue("abc", "", "x"), "abc");
}

TEST(TextUtil, DarkFormatColours) {
    platform::display::TextFormat format, dark;
    format.color = 0xFFFFFF;
    TextUtil::setDarkFormatColor(format, dark);
    // A bright colour is darkened by the default step of 64 per channel: 0xFF − 0x40 = 0xBF.
    EXPECT_EQ(dark.color, 0xBFBFBFu);
    format.color = 0x404040;
    TextUtil::setDarkFormatColor(format, dark);
    EXPECT_EQ(dark.color, 0x000000u);
    format.color = 0x7F7F7F;  // power just below the threshold
    // 0x7F is 127 / 255 ≈ 0.498, below the threshold of 0.5. The signed step of −16 then gives
    // 0x7F − 0x10 = 0x6F.
    TextUtil::setDarkFormatColor(format, dark, 0.5, -16);
    EXPECT_EQ(dark.color, 0x6F6F6Fu);
}

TEST(TextUtil, FieldsFollowTheFontList) {
    testsupport::GameBaseWorld world;
    world.makeAccess();
    auto label = TextUtil::createLabel(platform::display::TextFormat("Pomarly Med", 20, 0xFFFFFF));
    // A new label holds one space and not an empty text.
    EXPECT_EQ(label->text(), " ");
    EXPECT_EQ(label->autoSize(), "left");
    EXPECT_TRUE(label->embedFonts);
    EXPECT_FALSE(label->mouseEnabled);
    EXPECT_FALSE(label->selectable);
    EXPECT_FALSE(label->multiline());
    EXPECT_FALSE(TextUtil::createTextField(platform::display::TextFormat(), false)->embedFonts);

    auto field = std::make_shared<platform::display::TextField>();
    field->setText("Rate [X]");
    TextUtil::setEmbededPomarlyMediumFont(field.get());
    EXPECT_TRUE(field->embedFonts);
    EXPECT_EQ(field->getTextFormat().font, "Pomarly Med");
    // Both formats are checked: one covers the text already in the field, the other the text set
    // later.
    EXPECT_EQ(field->defaultTextFormat().font, "Pomarly Med");
    TextUtil::setEmbededPomarlyMediumFont(nullptr);
    // Changes the field's own text, so nothing is returned.
    TextUtil::substitutePatternWithZuzeRodiValueInTextFiled(field.get(), 200);
    EXPECT_EQ(field->text(), "Rate 200");
}
