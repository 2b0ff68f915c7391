/*
 * Checks a text field through its public measurements: how automatic sizing moves its edges, how
 * wrapping counts lines, how HTML turns into text and formats, how password masking affects the
 * width, and how the caret appears. The sizing tests compare a field with itself before and after
 * a text change, so they depend on no exact glyph widths. The caret test puts two fields on a
 * display's stage, captures frames and compares the pixels of each field as the focus moves
 * between them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/display/TextField.hpp"
#include "platform/screen/Display.hpp"
#include "support/GpuScene.hpp"

using namespace platform::display;

namespace {
// The order of the calls matters. The box is placed and given its 200 pixels first, automatic
// sizing is then switched on over a one-letter text, and the wanted text comes last, so it is laid
// out with the mode already active.
std::shared_ptr<TextField> field(const std::string& text, const std::string& autoSize) {
    auto tf = std::make_shared<TextField>();
    tf->setDefaultTextFormat(TextFormat("_sans", 14, 0x000000));
    tf->setX(100);
    tf->setWidth(200);
    tf->setText("x");
    tf->setAutoSize(autoSize);
    tf->setText(text);
    return tf;
}
}  // namespace

TEST(TextField, AutoSizeKeepsLeftRightOrCentre) {
    auto left = field("short", "left"), right = field("short", "right"), centre = field("short", "center");
    double w = left->width();
    // The box is wider than the measured text by 4 pixels in all; the tolerance of 1 leaves room
    // for rounding.
    EXPECT_NEAR(w, left->textWidth() + 4, 1);
    // Both anchors are read while the text is still short, since the next line changes all three
    // widths.
    double rightEdge = right->x() + right->width(), mid = centre->x() + centre->width() / 2;
    for (auto& tf : {left, right, centre}) tf->setText("a much longer line of text");
    EXPECT_GT(left->width() - w, 20);
    EXPECT_DOUBLE_EQ(left->x(), 100);
    EXPECT_NEAR(right->x() + right->width(), rightEdge, 1e-9);
    EXPECT_NEAR(centre->x() + centre->width() / 2, mid, 1e-9);
    // Here the mode is switched on over an empty field, so the anchor must also hold when there
    // was no text to measure. The edge is read after the switch, because only later growth is
    // under test.
    auto r2 = field("", "none");
    r2->setAutoSize("right");
    double edge = r2->x() + r2->width();
    r2->setText("grows to the left");
    EXPECT_NEAR(r2->x() + r2->width(), edge, 1e-9);
    auto c2 = field("", "none");
    c2->setAutoSize("center");
    double mid2 = c2->x() + c2->width() / 2;
    c2->setText("grows both ways");
    EXPECT_NEAR(c2->x() + c2->width() / 2, mid2, 1e-9);
    auto none = field("no auto size here at all, long text", "none");
    EXPECT_DOUBLE_EQ(none->width(), 200);
}

TEST(TextField, WordWrapLinesAndMetrics) {
    auto tf = std::make_shared<TextField>();
    tf->setDefaultTextFormat(TextFormat("_sans", 12, 0));
    tf->setWidth(80);
    tf->setWordWrap(true);
    tf->setMultiline(true);
    tf->setText("one two three four five six");
    EXPECT_GT(tf->numLines(), 2);
    // The 4 pixels round the text come off the width of 80, which leaves 76 for a wrapped line.
    EXPECT_LE(tf->textWidth(), 76);
    // The average height of a wrapped line serves as the measure for the explicit line break
    // below: two lines must be twice as high, however the lines came about.
    double lineH = tf->textHeight() / tf->numLines();
    tf->setText("one\ntwo");
    EXPECT_EQ(tf->numLines(), 2);
    EXPECT_EQ(tf->getLineText(1), "two");
    EXPECT_NEAR(tf->textHeight(), 2 * lineH, 0.5);
}

TEST(TextField, HtmlSubsetFormatsAndRanges) {
    auto tf = std::make_shared<TextField>();
    tf->setDefaultTextFormat(TextFormat("_sans", 12, 0x111111));
    // The spaces round the equals signs are deliberate, as attributes must be read with them too.
    // The entity counts as one character in the result, and the range 0 to 4 asked for below
    // covers "Play", which lies wholly inside the font and bold tags.
    tf->setHtmlText("<font size = '24' color = '#FFFFFF'><b>Play &amp; win</b></font> now");
    EXPECT_EQ(tf->text(), "Play & win now");
    TextFormat first = tf->getTextFormat(0, 4);
    EXPECT_EQ(first.size, 24);
    EXPECT_EQ(first.color, 0xFFFFFFu);
    EXPECT_EQ(first.bold, true);
    TextFormat all = tf->getTextFormat();
    EXPECT_FALSE(all.size.has_value());  // differs across the text
    EXPECT_EQ(all.font, "_sans");
    // A colour set on the field covers the whole text, so the mixed colours from the HTML become
    // one and the format of the full range has a value again.
    tf->setTextColor(0x00FF00);
    EXPECT_EQ(tf->getTextFormat().color, 0x00FF00u);
    tf->setHtmlText("<p align='center'>a<br>b</p>");
    EXPECT_EQ(tf->numLines(), 2);
    EXPECT_EQ(tf->getTextFormat().align, "center");
    // The HTML read back is written anew: the attribute went in as lower case and comes out in
    // capitals.
    EXPECT_NE(tf->htmlText().find("ALIGN=\"CENTER\""), std::string::npos);
    tf->setHtmlText("<font size='x'>broken <unknown>tags");  // bad input keeps its text
    EXPECT_EQ(tf->text(), "broken tags");
}

TEST(TextField, PasswordMasksEveryCharacterButKeepsTheText) {
    auto plain = std::make_shared<TextField>(), masked = std::make_shared<TextField>();
    for (auto& tf : {plain, masked}) {
        tf->setDefaultTextFormat(TextFormat("_sans", 12, 0));
        tf->setAutoSize("left");
    }
    masked->setDisplayAsPassword(true);
    // Eight asterisks stand against the eight letters of "secretiv". Equal widths mean one
    // asterisk is laid out for each character.
    plain->setText("********");
    masked->setText("secretiv");
    EXPECT_EQ(masked->text(), "secretiv");
    EXPECT_DOUBLE_EQ(masked->textWidth(), plain->textWidth());
}

// The caret shows in the focused input field only: moving the focus to
// another field redraws the one that had it, without its caret, and the one
// that got it, with its caret.
TEST(TextField, TheCaretFollowsTheFocus) {
    // The fields lie one above the other, on rows 5 to 34 and 45 to 74, so both fit the height of
    // 80 and neither draws into the other's pixels.
    platform::screen::Display display(testsupport::displayOptions(120, 80));
    std::shared_ptr<TextField> fields[2];
    for (int i = 0; i < 2; ++i) {
        auto& f = fields[i];
        f = std::make_shared<TextField>();
        f->setType(TextFieldType::INPUT);
        f->setDefaultTextFormat(TextFormat("_sans", 14, 0x000000));
        f->setWidth(100);
        f->setHeight(30);
        f->setX(10);
        f->setY(5 + 40 * i);
        f->setText("ab");
        display.stage()->addChild(f);
    }
    // Captures a new frame on each call and copies only the 100 by 30 pixels of field i, so that a
    // change in the other field cannot show in the comparison.
    auto looks = [&](int i) {
        auto frame = display.captureFrame();
        std::vector<uint32_t> pixels;
        for (int y = 5 + 40 * i; y < 35 + 40 * i; ++y)
            for (int x = 10; x < 110; ++x) pixels.push_back(frame->getPixel32(x, y));
        return pixels;
    };
    // These pictures without focus are the reference for the checks below; they must be taken
    // before the first focus change.
    const auto unfocused0 = looks(0), unfocused1 = looks(1);
    display.stage()->setFocus(fields[0].get());
    EXPECT_TRUE(looks(0) != unfocused0) << "no caret in the focused field";
    display.stage()->setFocus(fields[1].get());
    EXPECT_TRUE(looks(0) == unfocused0) << "the caret stayed in the field that lost the focus";
    EXPECT_TRUE(looks(1) != unfocused1) << "no caret in the field that got the focus";
    display.stage()->setFocus(nullptr);
    EXPECT_TRUE(looks(1) == unfocused1);
}
