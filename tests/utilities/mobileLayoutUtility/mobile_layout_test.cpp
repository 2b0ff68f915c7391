/*
 * Checks how sizes made for a design resolution are carried over to a target resolution: the scale
 * factors first, then text fields, display objects and bitmap data that use such factors. Expected
 * numbers are mostly worked out by hand from small inputs, with pixels read back where the quality
 * of the scaling matters. The later tests cover refused sizes, where no new bitmap is made and an
 * image keeps its data, and finding the utility through the core by its interface.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Core.hpp"
#include "platform/base/Trace.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "utilities/mobileLayoutUtility/MobileLayoutUtility.hpp"

using utilities::mobileLayoutUtility::IMobileLayoutUtility;
using utilities::mobileLayoutUtility::MobileLayoutUtility;
namespace display = platform::display;
using P = display::Point;

TEST(MobileLayout, ScaleFactorsWithAndWithoutTheAspectRatio) {
    struct Case { P design, target; bool keep; P factors; };
    // Each factor is target over design: 1136 / 1024 = 1.109375 across and 640 / 768 = 0.8333
    // down. Keeping the aspect ratio uses the smaller of the two for both axes, so the scaled
    // design still fits the target.
    for (const Case& c : {Case{{1024, 768}, {2048, 1536}, false, {2, 2}},
                          Case{{1024, 768}, {1136, 640}, false, {1.109375, 640.0 / 768}},
                          Case{{1024, 768}, {1136, 640}, true, {640.0 / 768, 640.0 / 768}},
                          Case{{1024, 768}, {1024, 768}, true, {1, 1}}}) {
        P f = MobileLayoutUtility::scaleFactors(c.design, c.target, c.keep);
        EXPECT_DOUBLE_EQ(f.x, c.factors.x);
        EXPECT_DOUBLE_EQ(f.y, c.factors.y);
    }
}

TEST(MobileLayout, TextFieldsScaleWithTheirFont) {
    MobileLayoutUtility u;
    display::TextField field;
    field.setWidth(200);
    field.setHeight(50);
    field.setText("Score");
    // The 20 is the font size at the design resolution. Both factors are 2, so the 200 x 50 field
    // becomes 400 x 100 and the font 40.
    u.scaleText(field, {1024, 768}, 20, {2048, 1536});
    EXPECT_EQ(field.width(), 400);
    EXPECT_EQ(field.height(), 100);
    EXPECT_EQ(field.getTextFormat().size, 40);
    EXPECT_EQ(field.defaultTextFormat().size, 40);  // for text entered later
    field.appendText(" 10");
    EXPECT_EQ(field.getTextFormat().size, 40);
}

TEST(MobileLayout, VerticalCentringRoundsHalvesUp) {
    struct Case { double box, text, offset; };
    // The offset is half the spare height: (50 - 21) / 2 = 14.5 rounds to 15 and (51 - 20) / 2 =
    // 15.5 to 16. Text taller than its box gives a negative offset, (20 - 30) / 2 = -5, and so
    // starts above it.
    for (const Case& c : {Case{50, 21, 15}, Case{50, 20, 15}, Case{51, 20, 16}, Case{20, 30, -5}})
        EXPECT_EQ(MobileLayoutUtility::verticalCentreOffset(c.box, c.text), c.offset) << c.box << " " << c.text;

    MobileLayoutUtility u;
    display::TextField field;
    field.setHeight(50);
    field.setY(10);
    field.setText("Lab");
    double textHeight = field.textHeight();
    ASSERT_GT(textHeight, 0);  // measured by the renderer
    u.centerTextVertically(field);
    // The offset is added to the field's own y of 10 and does not replace it. The text height
    // depends on the font, so the expected value is computed from the measured height.
    EXPECT_EQ(field.y(), 10 + std::floor((50 - textHeight) / 2 + 0.5));
}

TEST(MobileLayout, DisplayObjectsAndBitmapImagesScale) {
    MobileLayoutUtility u;
    auto data = std::make_shared<display::BitmapData>(100, 50, true, 0xFF00FF00);
    display::Bitmap shown(data);
    // With the aspect ratio kept, both factors are 640 / 768, giving about 83.33 x 41.67. A
    // display object's size is not cut to whole pixels, hence the comparison with a tolerance.
    u.scaleImage(shown, {1024, 768}, {1136, 640}, true);
    EXPECT_NEAR(shown.width(), 100 * 640.0 / 768, 1e-9);
    EXPECT_NEAR(shown.height(), 50 * 640.0 / 768, 1e-9);

    display::Bitmap image(data);
    u.scaleBitmapImage(image, {1024, 768}, {2048, 1536});
    ASSERT_TRUE(image.bitmapData());
    EXPECT_EQ(image.bitmapData()->width(), 200);
    EXPECT_EQ(image.bitmapData()->height(), 100);
    EXPECT_EQ(data->width(), 100);  // the source is left as it was

    // The same resolution still replaces the data, by a copy.
    display::Bitmap same(data);
    u.scaleBitmapImage(same, {1024, 768}, {1024, 768});
    ASSERT_TRUE(same.bitmapData());
    // This compares pointers: even at factor 1 the image must not go on sharing its data with the
    // source.
    EXPECT_NE(same.bitmapData(), data);
    EXPECT_EQ(same.bitmapData()->getPixel32(50, 25), 0xFF00FF00u);
}

TEST(MobileLayout, ScaledDataIsTransparentSmoothedAndCutToWholePixels) {
    MobileLayoutUtility u;
    auto ten = std::make_shared<display::BitmapData>(10, 10, true, 0x80FF0000);
    // 10 * 1.55 = 15.5, which is cut to 15 and not rounded up to 16.
    auto out = u.scaleBitmapData(ten, {1.55, 1.55});
    ASSERT_TRUE(out);
    EXPECT_EQ(out->width(), 15);
    EXPECT_EQ(out->height(), 15);
    EXPECT_TRUE(out->transparent());
    EXPECT_EQ(ten->width(), 10);

    // A black and a white pixel, four times wider: smoothing blends between them.
    auto two = std::make_shared<display::BitmapData>(2, 1, true, 0xFF000000);
    two->setPixel32(1, 0, 0xFFFFFFFF);
    auto wide = u.scaleBitmapData(two, {4, 1});
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->width(), 8);
    bool blended = false;
    // Plain pixel repetition would give only pure black and pure white columns, so a single column
    // of another colour proves the smoothing.
    for (int x = 0; x < 8; ++x) {
        uint32_t rgb = wide->getPixel(x, 0);
        if (rgb != 0x000000 && rgb != 0xFFFFFF) blended = true;
    }
    EXPECT_TRUE(blended);

    // Blending with a transparent pixel fades the alpha, not the colour.
    auto edge = std::make_shared<display::BitmapData>(2, 1, true, 0x00000000);
    edge->setPixel32(0, 0, 0xFFFF0000);
    auto faded = u.scaleBitmapData(edge, {4, 1});
    ASSERT_TRUE(faded);
    // Columns 0 to 3 come from the red pixel and 4 to 7 from the transparent one, so column 4 lies
    // just past the border. Its colour must still be full red; mixing in the transparent pixel's
    // black would darken it.
    uint32_t mid = faded->getPixel32(4, 0);
    EXPECT_EQ(mid & 0xFFFFFF, 0xFF0000u);
    EXPECT_GT(mid >> 24, 0u);
    EXPECT_LT(mid >> 24, 255u);

    // Transparent source pixels stay transparent.
    auto clear = std::make_shared<display::BitmapData>(4, 4, true, 0x00000000);
    auto clearOut = u.scaleBitmapData(clear, {2, 2});
    ASSERT_TRUE(clearOut);
    EXPECT_EQ(clearOut->getPixel32(3, 3) >> 24, 0u);
}

TEST(MobileLayout, SizesThePlatformCannotMakeAreRefused) {
    // The sink is created before the calls so that it is there to receive their refusal messages.
    platform::base::CapturingTraceSink traces;
    MobileLayoutUtility u;
    auto data = std::make_shared<display::BitmapData>(10, 10, true, 0xFFFFFFFF);
    double nan = std::numeric_limits<double>::quiet_NaN();
    // The sides are checked after the cut to whole pixels: 10 * 0.05 = 0.5 becomes 0 and is
    // refused just like a factor of 0. The others are not a number, negative, or far too large at
    // 10,000,000 pixels a side.
    for (P f : {P{0, 1}, P{1, 0.05}, P{nan, 1}, P{-2, 2}, P{1e6, 1e6}}) EXPECT_EQ(u.scaleBitmapData(data, f), nullptr);
    EXPECT_TRUE(traces.contains("(scaleBitmapData) refused a picture of 0 x 10 pixels"));
    display::Bitmap image(data);
    u.scaleBitmapImage(image, {0, 0}, {1024, 768});  // design side 0: refused, image kept
    // A refused size leaves the image with the very same data object, not with null or a copy.
    EXPECT_EQ(image.bitmapData(), data);
    EXPECT_EQ(u.scaleBitmapData(nullptr, {1, 1}), nullptr);
}

TEST(MobileLayout, FoundByItsInterfaceWithTheDefaultVersion) {
    auto core = std::make_shared<core::Core>();
    auto u = std::make_shared<MobileLayoutUtility>();
    // The utility is registered under a string key but looked up by its interface type, and the
    // lookup must return this same instance.
    core->utilities["MobileLayoutUtility"] = u;
    EXPECT_EQ(core->getInstanceByInterface<IMobileLayoutUtility>(), u);
    EXPECT_EQ(u->utilityVersion(), "0.0.0");
}
