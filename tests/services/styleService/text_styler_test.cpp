/*
 * Exercises the text styler and the service that creates it, with start() called before any use of
 * styler(). Text goes through in steps: newTextField gives a field a default format, setText adds
 * characters that take it, and the formatting, colour and shadow calls then change that same field
 * in place. The drawing calls take a display object and give back bitmap data or a bitmap, whose
 * sizes and pixels are compared with fixed numbers. Those numbers depend on the margins, so a
 * change to a margin has to be carried through several checks.
 */
#include "StyleFixture.hpp"

#include <cmath>

#include "platform/draw/Filters.hpp"
#include "platform/display/Shape.hpp"
#include "services/styleService/data/StaticColorData.hpp"

using namespace styletest;

TEST_F(StyleFixture, StartMakesBothStylersAndSignalsReady) {
    // Asked before start(), as the stylers do not exist until the service has started; the same
    // getter has to be non-null further down.
    EXPECT_EQ(service->colorStyler(), nullptr);
    start();
    EXPECT_EQ(ready, 2);
    ASSERT_NE(service->textStyler(), nullptr);
    ASSERT_NE(service->colorStyler(), nullptr);
    EXPECT_EQ(service->serviceVersion(), StyleService::VERSION);
    EXPECT_EQ(ServiceUtilityAccessor::FONT_SERVICE, fonts.get());
    // The cast brings the service to its interface pointer, so both sides are of one type and
    // compare the identity of the object, not its contents.
    EXPECT_EQ(ServiceUtilityAccessor::STYLE_SERVICE, static_cast<IStyleService*>(service.get()));
    EXPECT_EQ(core->getInstanceByInterface<IStyleService>().get(), static_cast<IStyleService*>(service.get()));
}

TEST_F(StyleFixture, NewTextFieldHasTheBrandFontAndItsDefaults) {
    start();
    auto field = styler().newTextField();
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->selectable);
    EXPECT_FALSE(field->mouseEnabled);
    EXPECT_TRUE(field->embedFonts);
    EXPECT_EQ(field->autoSize(), "left");
    EXPECT_FALSE(field->wordWrap());
    EXPECT_FALSE(field->multiline());
    EXPECT_EQ(field->type(), "dynamic");
    auto f = field->defaultTextFormat();
    EXPECT_EQ(f.font, "Pomarly Med");
    EXPECT_EQ(f.size, 12);
    EXPECT_EQ(f.color, 0x00005Bu);
    EXPECT_EQ(f.align, "left");
    EXPECT_EQ(f.bold, false);
    EXPECT_EQ(f.italic, false);
    EXPECT_EQ(f.underline, false);
    field->setText("Later text");
    EXPECT_EQ(field->getTextFormat().font, "Pomarly Med");  // takes the default format

    // Alignment and the auto-size flag together decide the mode. With the flag on, "right" gives
    // "right" while "center" and "left" both give "left"; with it off the mode is "none" whatever
    // the alignment.
    struct Case {
        const char* align;
        bool autoSize;
        const char* mode;
    };
    for (auto c : {Case{"center", true, "left"}, Case{"right", true, "right"}, Case{"left", true, "left"},
                   Case{"right", false, "none"}, Case{"center", false, "none"}}) {
        // A centred field still reports "left" as its mode, yet its format keeps the alignment
        // asked for, so the two are checked apart.
        auto t = styler().newTextField(20, 0xFF0000, c.align, 150, c.autoSize, true, true, false, true, "Pomarly Book");
        EXPECT_EQ(t->autoSize(), c.mode) << c.align << c.autoSize;
        EXPECT_EQ(t->defaultTextFormat().font, "Pomarly Book");
        EXPECT_EQ(t->defaultTextFormat().align, c.align);
        EXPECT_TRUE(t->wordWrap());
        // A wrapping field keeps the width it was given, made empty and
        // once it holds text; only its height follows the text.
        EXPECT_DOUBLE_EQ(t->width(), 150) << c.align << c.autoSize;
        t->setText("A line long enough to wrap inside one hundred and fifty pixels");
        EXPECT_DOUBLE_EQ(t->width(), 150) << c.align << c.autoSize;
        // Only the auto-sized cases are held to more than one line; the fixed ones are checked for
        // their width alone.
        if (c.autoSize) {
            EXPECT_GT(t->numLines(), 1);
        }
    }
    // Without wrapping an auto-sized field takes the width of its text.
    auto line = styler().newTextField(20, 0, "left", 150, true, false);
    line->setText("Score 1000000");
    // The 4 is the room a field keeps beyond its measured text: text 120 wide gives a field of
    // about 124, with one pixel allowed for rounding.
    EXPECT_NEAR(line->width(), line->textWidth() + 4, 1);
}

TEST_F(StyleFixture, FormatTextFieldGivesTheBoldFaceUnlessAFormatIsGiven) {
    start();
    // The three variants leave out the format in each way the signature permits. All have to end
    // with the same bold face, so the flag has no influence on the face when there is no format.
    for (int variant = 0; variant < 3; ++variant) {
        auto field = styler().newTextField(18, 0x123456);
        field->setText("Score");
        // Switched off first, so that finding it on again below proves formatTextField set it and
        // not newTextField.
        field->embedFonts = false;
        if (variant == 0) styler().formatTextField(*field);
        if (variant == 1) styler().formatTextField(*field, std::nullopt, true);
        if (variant == 2) styler().formatTextField(*field, std::nullopt, false);
        EXPECT_EQ(field->getTextFormat().font, "Myriad Pro Bold") << variant;
        // The size is still the 18 the field was made with: without a format the face is replaced
        // and the rest of the field's size setting is left alone.
        EXPECT_EQ(field->getTextFormat().size, 18);
        EXPECT_EQ(field->defaultTextFormat().font, "Myriad Pro Bold");
        EXPECT_TRUE(field->embedFonts);
    }
    auto field = styler().newTextField();
    field->setText("Coins");
    display::TextFormat own("Pomarly Book", 30, 0x00FF00);
    // A given format wins over the bold face and brings its own size and colour, here 30 and
    // green.
    styler().formatTextField(*field, own);
    EXPECT_EQ(field->getTextFormat().font, "Pomarly Book");
    EXPECT_EQ(field->getTextFormat().size, 30);
    EXPECT_EQ(styler().getTextFormat(*field).color, 0x00FF00u);
}

TEST_F(StyleFixture, TextAndShadowColorsFollowTheSchemeAndTheEnabledFlag) {
    start();
    auto& scheme = *StaticColorData::DELUXE_CLASSIC_ORANGE;
    auto field = styler().newTextField();
    field->setText("Send");
    styler().setTextAndShadowColors(*field, scheme);
    EXPECT_EQ(field->textColor(), scheme.textColor());
    ASSERT_EQ(field->filters().size(), 1u);
    auto* shadow = dynamic_cast<draw::DropShadowFilter*>(field->filters()[0].get());
    // The cast gives null for any other kind of filter, so this has to stop the test before the
    // fields are read.
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->color, scheme.textShadowColor());
    EXPECT_DOUBLE_EQ(shadow->distance, 2);
    EXPECT_DOUBLE_EQ(shadow->angle, 45);
    EXPECT_DOUBLE_EQ(shadow->alpha, 0.7);
    EXPECT_DOUBLE_EQ(shadow->blurX, 1);
    EXPECT_DOUBLE_EQ(shadow->strength, 1);
    EXPECT_FALSE(shadow->inner || shadow->knockout || shadow->hideObject);

    // Holding the pointer keeps the first filter alive, so a newly made one cannot turn up at the
    // same address. The comparison below then proves the disabled call changed the text colour but
    // left the very same shadow in place.
    auto kept = field->filters()[0];
    styler().setTextAndShadowColors(*field, scheme, false);
    EXPECT_EQ(field->textColor(), scheme.disabledText_color());
    ASSERT_EQ(field->filters().size(), 1u);
    EXPECT_EQ(field->filters()[0], kept);

    // Two unrelated filters go in and one shadow comes out: addTextShadow replaces the list.
    // Appending would leave three.
    field->setFilters({std::make_shared<draw::BlurFilter>(), std::make_shared<draw::BlurFilter>()});
    styler().addTextShadow(*field, 0xFF0000, 4, 90, 2, 3, 1);
    ASSERT_EQ(field->filters().size(), 1u);
    EXPECT_EQ(dynamic_cast<draw::DropShadowFilter*>(field->filters()[0].get())->color, 0xFF0000u);
}

TEST_F(StyleFixture, DrawingIntoBitmapDataWidensTheBoundsByTheMargins) {
    start();
    auto box = std::make_shared<display::Shape>();
    box->graphics().beginFill(0x00FF00);
    box->graphics().drawRect(0, 0, 100, 40);
    box->setX(300);  // the object's own position plays no part
    // The sizes fit (side + 2 × 5) × scale + 2. At scale 1 that is 100 + 10 + 2 = 112 by 40 + 10 +
    // 2 = 52, with the drawing starting 5 in from the left and top.
    auto one = styler().drawDisplayObjectToBitmapData(*box);
    EXPECT_EQ(one->width(), 112);
    EXPECT_EQ(one->height(), 52);
    EXPECT_DOUBLE_EQ(one->left(), 5);
    EXPECT_DOUBLE_EQ(one->top(), 5);
    EXPECT_EQ(one->getPixel32(6, 6), 0xFF00FF00u);
    EXPECT_EQ(one->getPixel32(2, 2), 0u);
    // At scale 2 the margin of 5 grows too: (100 + 10) × 2 + 2 = 222 and (40 + 10) × 2 + 2 = 102.
    // The green ends at 10 + 200 = 210 and 10 + 80 = 90, so the pixel read is just inside its far
    // corner.
    auto two = styler().drawDisplayObjectToBitmapData(*box, 2);
    EXPECT_EQ(two->width(), 222);
    EXPECT_EQ(two->height(), 102);
    EXPECT_EQ(two->getPixel32(205, 85), 0xFF00FF00u);

    // An object with nothing drawn has zero bounds and still gets a surface, made of the margins
    // alone: 0 + 10 + 2 = 12.
    auto empty = styler().drawDisplayObjectToBitmapData(*std::make_shared<display::Sprite>());
    EXPECT_EQ(empty->width(), 12);
    EXPECT_EQ(empty->height(), 12);

    // A scaled object keeps its scale in the drawing and fits the surface.
    box->setScale(2);
    // The object's own scale counts as part of its size while the margin does not grow with it:
    // 200 + 10 + 2 = 212.
    auto scaled = styler().drawDisplayObjectToBitmapData(*box);
    EXPECT_EQ(scaled->width(), 212);
    EXPECT_EQ(scaled->getPixel32(200, 80), 0xFF00FF00u);

    // The surface is drawn at twice the size and the bitmap shown at half, so it covers the same
    // area in finer pixels: (200 + 10) × 2 + 2 = 422, halved to 211. Its x is the object's 300
    // less the margin of 5.
    auto bitmap = styler().createBitmapWithFilter(*box, 2);
    EXPECT_DOUBLE_EQ(bitmap->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(bitmap->x(), 300 - 5);
    EXPECT_NEAR(bitmap->width(), 212, 1);
}
