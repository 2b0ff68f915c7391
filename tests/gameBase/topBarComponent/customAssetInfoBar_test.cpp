// The top bar described by a layout XML: the layout algorithm, values by
// binding id, the sound button, the count-down display and the picture.
#include "BarKit.hpp"

#include "gameBase/componenets/UISimpleButton.hpp"
#include "gameBase/controllers/TopBarController.hpp"
#include "gameBase/topBarComponent/customAssetComponents/CustomAssetInfoBar.hpp"
#include "platform/display/Events.hpp"
#include "platform/screen/Display.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "support/Golden.hpp"
#include "support/GpuScene.hpp"

using namespace gameBase::topBarComponent::customAssetComponents;

namespace {
// Builds a bar straight from layout XML, without the facade. The artwork size passed to build() is
// what the bar's scale is measured against.
struct XmlBar : barkit::Bar {
    // The bar is built on nodes of this document, so it is kept as a member. Declared before the
    // bar, it is also destroyed after it.
    std::unique_ptr<platform::xml::XmlDocument> doc;
    std::shared_ptr<CustomAssetInfoBar> bar;
    void build(const std::string& xml, int artW, int artH) {
        doc = platform::xml::XmlDocument::parse(xml);
        ASSERT_TRUE(doc);
        bar = std::make_shared<CustomAssetInfoBar>(access.get(), doc->root(), artW, artH, nullptr, nullptr);
        // The constructor takes the description; the component tree the tests look into exists
        // after build().
        bar->build();
    }
    void TearDown() override {
        // Stays null in a test that uses the facade instead of build().
        if (bar) bar->cleanup();
        barkit::Bar::TearDown();
    }
    // Follows child indices down from the bar: {0, 0} is the first child of the first child. A
    // wrong index throws from at(), while a node that is not a layout gives null.
    std::shared_ptr<Layout> layoutAt(const std::vector<int>& path) {
        std::shared_ptr<BaseComponent> node = bar;
        for (int i : path) node = node->components().at(size_t(i));
        return std::dynamic_pointer_cast<Layout>(node);
    }
};
}  // namespace

TEST_F(XmlBar, ANestedHorizontalLayout) {
    // With the screen equal to the artwork size the scale is 1, so the XML margins can be compared
    // as pixels.
    device->screen = {{1280, 800}};
    makeAccess();
    atlas({{{"a", 0, 0, 100, 33}, 0xFFFF0000}, {{"b", 0, 40, 80, 40}, 0xFF00FF00}, {{"c", 0, 90, 60, 20}, 0xFF0000FF}});
    for (const char* align : {"top", "center", "bottom"}) {
        build(std::string("<bar><layout orientation=\"vertical\"><layout marginX=\"2\" marginEnd=\"1\" marginTop=\"3\">"
                          "<soundToggleButton assetOn=\"UI.a\"/><soundToggleButton assetOn=\"UI.b\"/>"
                          "<soundToggleButton assetOn=\"UI.c\" alignV=\"") +
                  align + "\"/></layout></layout></bar>",
              1280, 800);
        EXPECT_DOUBLE_EQ(bar->barScale(), 1);
        auto row = layoutAt({0, 0});
        ASSERT_TRUE(row);
        // The widths 100 + 80 + 60, two gaps of marginX 2 and marginEnd 1 make 245. The height is
        // the tallest picture, 40, plus marginTop 3.
        EXPECT_EQ(row->boxWidth(), 245);
        EXPECT_EQ(row->boxHeight(), 43);
        auto kids = row->components();
        // A child starts after the one before it plus the gap: 100 + 2 = 102, then 102 + 80 + 2 =
        // 184.
        EXPECT_EQ(kids[1]->x() - kids[0]->x(), 102);
        EXPECT_EQ(kids[2]->x() - kids[0]->x(), 184);
        // The free space is taken from the whole box height, top margin included: 43 − 20 = 23.
        // The top margin is then added to none, half or all of it: 3, 3 + 11.5 = 14.5 and 3 + 23 =
        // 26.
        double expected = std::string(align) == "top" ? 3 : std::string(align) == "center" ? 14.5 : 26;
        EXPECT_DOUBLE_EQ(kids[2]->y(), expected) << align;
        // The next pass replaces the bar, so this one is cleaned up first. After the last pass
        // TearDown calls cleanup() once more on the same bar.
        bar->cleanup();
    }
}

// Layout numbers come from a downloaded file: one beyond 32 bits reads as
// 0, and margins that each fit add up without overflowing.
TEST_F(XmlBar, LayoutNumbersBeyondThirtyTwoBitsReadAsZero) {
    device->screen = {{1280, 800}};
    makeAccess();
    atlas({{{"a", 0, 0, 100, 33}, 0xFFFF0000}});
    // Covers a huge value of either sign, a hexadecimal number that is too long, and a plain
    // decimal just past the 32-bit range.
    for (const char* huge : {"1e300", "-1e300", "0x7fffffffffffffffff", "99999999999"}) {
        SCOPED_TRACE(huge);
        build(std::string("<bar><layout marginStart=\"") + huge + "\" marginTop=\"" + huge +
                  "\"><soundToggleButton assetOn=\"UI.a\"/></layout></bar>",
              1280, 800);
        auto row = layoutAt({0});
        ASSERT_TRUE(row);
        // With both margins read as 0 the box is exactly the picture, 100 × 33.
        EXPECT_EQ(row->boxWidth(), 100);
        EXPECT_EQ(row->boxHeight(), 33);
        bar->cleanup();
    }
    // 2147483647 is the largest signed 32-bit number, so each margin is accepted, but their sum of
    // 4294967294 no longer fits in that type.
    build("<bar><layout marginTop=\"2147483647\" marginBottom=\"2147483647\">"
          "<soundToggleButton assetOn=\"UI.a\"/></layout></bar>",
          1280, 800);
    auto row = layoutAt({0});
    ASSERT_TRUE(row);
    // The factor 2.0 makes the expected sum a double as well, so the test itself does not
    // overflow.
    EXPECT_DOUBLE_EQ(row->boxHeight(), 33 + 2.0 * 2147483647 * bar->barScale());
}

TEST_F(XmlBar, RowsAlignedRightStandAgainstTheScreensRightEdge) {
    atlas({{{"a", 0, 0, 100, 30}, 0xFFFF0000}, {{"b", 0, 40, 50, 30}, 0xFF00FF00}});
    // The outer layout stacks two rows of different width, with unknown elements between and
    // inside them.
    build("<bar><layout orientation=\"vertical\" marginStart=\"4\" marginY=\"2\">"
          "<layout alignH=\"right\"><soundToggleButton assetOn=\"UI.a\"/></layout>"
          "<nonsense/>"
          "<layout alignH=\"right\"><soundToggleButton assetOn=\"UI.b\"/><unknown/></layout>"
          "</layout></bar>",
          1280, 800);
    auto column = layoutAt({0});
    ASSERT_EQ(column->components().size(), 2u);  // the unknown element is skipped
    // A row's right edge stands at 1280 and the column's marginStart then shifts it by 4: 4 + 1280
    // − 100 = 1184 for the wide button and 1234 for the narrow one. The unknown element in the
    // second row adds no width.
    EXPECT_DOUBLE_EQ(column->components()[0]->x(), 4 + 1280 - 100);
    EXPECT_DOUBLE_EQ(column->components()[1]->x(), 4 + 1280 - 50);
    // The first row's 30 pixels and marginY 2 put the second row at 32; the unknown element
    // between them leaves no extra gap.
    EXPECT_DOUBLE_EQ(column->components()[1]->y(), 30 + 2);
}

TEST_F(XmlBar, DisplaysShowTheirLabelAndTheValue) {
    // Two displays share the id SCORE on purpose. Their colours are the same number in two
    // notations: 0x00FF00 is 255 × 256 = 65280.
    build("<bar><layout><infoDisplay label=\"Score\" bindableId=\"SCORE\" fontColor=\"0x00FF00\"/>"
          "<infoDisplay bindableId=\"SCORE\" fontColor=\"65280\"/><infoDisplay bindableId=\"LEVELS\"/></layout></bar>",
          1280, 800);
    // Reaches all displays bound to the id, whereas getChildById() below returns the first of
    // them.
    bar->setValue("SCORE", "120");
    auto first = std::dynamic_pointer_cast<InfoDisplay>(bar->getChildById("SCORE"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->textField()->text(), "Score 120");
    auto second = std::dynamic_pointer_cast<InfoDisplay>(layoutAt({0})->components()[1]);
    // The space between label and value is written even when there is no label.
    EXPECT_EQ(second->textField()->text(), " 120");
    EXPECT_EQ(first->textField()->getTextFormat().color, second->textField()->getTextFormat().color);
    EXPECT_EQ(first->textField()->getTextFormat().color, 0x00FF00u);
    // An unknown id gives null, so callers have to check the result.
    EXPECT_EQ(bar->getChildById("nothing"), nullptr);
}

TEST_F(XmlBar, TheSoundButtonTogglesItsPicturesAndTellsTheDispatcher) {
    atlas({{{"on", 0, 0, 30, 30}, 0xFF00AA00}, {{"off", 40, 0, 30, 30}, 0xFFAA0000}});
    build("<bar><layout><soundToggleButton assetOn=\"UI.on\" assetOff=\"UI.off\"/></layout></bar>", 1280, 800);
    auto button = std::dynamic_pointer_cast<SoundButton>(layoutAt({0})->components()[0]);
    ASSERT_TRUE(button);
    // The sound counts as on until the first click.
    EXPECT_TRUE(button->isOn());
    button->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    EXPECT_FALSE(button->isOn());
    // The old picture is taken off when the new one is put on; a second child would mean that they
    // pile up.
    EXPECT_EQ(button->numChildren(), 1);
    button->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    EXPECT_TRUE(button->isOn());
    EXPECT_EQ(events, (std::vector<std::string>{"GameBaseEvent.MUTE_SOUND", "GameBaseEvent.UNMUTE_SOUND"}));
    // The setters change the picture silently. The event count stays at the two clicks, so code
    // that restores a saved state does not send mute or unmute again.
    button->setStateOff();
    bar->setSoundButtonStateOn();
    EXPECT_TRUE(button->isOn());
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(XmlBar, ACountDownDisplayFoundByItsId) {
    build("<bar><layout><timerDisplay label=\"Time\" bindableId=\"TIME_ID\"/></layout></bar>", 1280, 800);
    auto timer = std::dynamic_pointer_cast<TimerDisplay>(bar->getChildById("TIME_ID"));
    ASSERT_TRUE(timer);
    // Until the first tick the display shows its label alone, without a trailing space.
    timer->init(0, 30, 10, false);
    EXPECT_EQ(timer->textField()->text(), "Time");
    clock.advance(1000);
    EXPECT_EQ(timer->textField()->text(), "Time 29");
    // From 29, nineteen more seconds lead to 10, where the colour changes and the warning is sent.
    for (int i = 0; i < 19; ++i) clock.advance(1000);
    EXPECT_EQ(timer->textField()->text(), "Time 10");
    EXPECT_EQ(timer->textField()->getTextFormat().color, 0xCD0000u);
    EXPECT_EQ(events, std::vector<std::string>{"TimerHandlerEvent.TIME_WARNING"});
    // One step more than the ten seconds left: the text stays at 0 and the last event is the end
    // of time.
    for (int i = 0; i < 11; ++i) clock.advance(1000);
    EXPECT_EQ(timer->textField()->text(), "Time 0");
    EXPECT_EQ(events.back(), "TimerHandlerEvent.TIME_END");
    // Starting the same display again brings back its normal colour, here white.
    timer->init(0, 5, 1, false);
    EXPECT_EQ(timer->textField()->getTextFormat().color, 0xFFFFFFu);
}

TEST_F(XmlBar, TheBarScalesWithTheScreenAndTheCloseButtonSendsClose) {
    device->screen = {{1280, 720}};
    makeAccess();
    build("<bar><layout><closeButton/></layout></bar>", 800, 600);
    // The scale is the mean of the two ratios: 1280 / 800 = 1.6 and 720 / 600 = 1.2 give 1.4.
    EXPECT_DOUBLE_EQ(bar->barScale(), 1.4);
    auto close = std::dynamic_pointer_cast<CloseButton>(layoutAt({0})->components()[0]);
    ASSERT_TRUE(close && close->button());
    // 0.84 is 0.6 × 1.4. The 40 pixel skin would be 33.6 wide; cut to 33 it has a scale of 0.825,
    // which the tolerance admits.
    EXPECT_NEAR(close->scaleX(), 0.84, 0.03);  // cut to whole pixels afterwards
    // The button reacts to the release, so no click event is needed here.
    close->button()->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::MOUSE_UP));
    EXPECT_EQ(events, std::vector<std::string>{"GameBaseEvent.GameInfoBarEvent.CLOSE_BUTTON_CLICKED"});
}

TEST_F(XmlBar, TheFacadeRoutesRewardValuesIntoTheBar) {
    // The facade owns its bar here and the fixture's stays null, which is why destroy() is called
    // by hand below.
    gameBase::controllers::TopBarController facade(nullptr, nullptr, 1280, 800, access.get());
    doc = platform::xml::XmlDocument::parse(
        "<bar><layout><infoDisplay label=\"Score\" bindableId=\"SCORE\"/>"
        "<infoDisplay label=\"PC\" bindableId=\"zuzerodi\"/></layout></bar>");
    facade.initCustomAssetInfoBar(doc->root(), 1280, 800);
    // The flag is switched on after the bar exists and before the values are set, so that they are
    // passed on to it.
    gameBase::rewardData::RewardData::isInfoBarEnabled = true;
    reward->setZuzerodiRatio(0.005);
    reward->setScore(1234);
    // Switched off before the assertions below: a failing ASSERT_TRUE leaves the test at once, and
    // this fixture's TearDown does not reset the static flag.
    gameBase::rewardData::RewardData::isInfoBarEnabled = false;
    auto score = std::dynamic_pointer_cast<InfoDisplay>(facade.getChildById("SCORE"));
    auto zuzeRodi = std::dynamic_pointer_cast<InfoDisplay>(facade.getChildById("zuzerodi"));
    ASSERT_TRUE(score && zuzeRodi);
    EXPECT_EQ(score->textField()->text(), "Score 1234");
    // 1234 × 0.005 = 6.17, shown without its fraction.
    EXPECT_EQ(zuzeRodi->textField()->text(), "PC 6");
    facade.destroy();
    facade.destroy();  // a second destroy finds nothing
    // Lookups after destroy() give null, so a late caller does not reach the old bar.
    EXPECT_EQ(facade.getChildById("SCORE"), nullptr);
}

// Compares a full bar with a stored picture: two right-aligned rows with backgrounds, text
// offsets, and buttons centred vertically.
TEST_F(XmlBar, TheDescribedBarLooksAsDesigned) {
    // Screen, artwork and display all measure 800 × 600, so the picture is taken at scale 1.
    device->screen = {{800, 600}};
    makeAccess();
    atlas({{{"level", 0, 0, 120, 40}, 0xFF2E7D32},
           {{"zuzerodi", 0, 50, 120, 40}, 0xFFF9A825},
           {{"time", 0, 100, 140, 40}, 0xFF1565C0},
           {{"score", 0, 150, 160, 40}, 0xFF6A1B9A},
           {{"soundOn", 200, 0, 36, 36}, 0xFF43A047},
           {{"soundOff", 250, 0, 36, 36}, 0xFFE53935}});
    build("<topBar><layout orientation=\"vertical\" marginY=\"2\">"
          "<layout alignH=\"right\" marginTop=\"3\" marginX=\"1\" marginEnd=\"1\">"
          "<infoDisplay bindableId=\"LEVELS\" assetId=\"UI.level\" label=\"Level\" textRectangle=\"8,6\" fontSize=\"26\"/>"
          "<soundToggleButton assetOn=\"UI.soundOn\" assetOff=\"UI.soundOff\" alignV=\"center\"/>"
          "<infoDisplay bindableId=\"zuzerodi\" assetId=\"UI.zuzerodi\" textRectangle=\"8,6\" fontSize=\"26\"/>"
          "<closeButton alignV=\"center\"/></layout>"
          "<layout alignH=\"right\" marginX=\"5\" marginEnd=\"15\">"
          "<timerDisplay bindableId=\"TIME_ID\" assetId=\"UI.time\" label=\"Time\" textRectangle=\"8,6\" fontSize=\"26\"/>"
          "<infoDisplay bindableId=\"SCORE\" assetId=\"UI.score\" label=\"Score\" textRectangle=\"8,6\" fontSize=\"26\"/>"
          "</layout></layout></topBar>",
          800, 600);
    bar->setValue("LEVELS", "3");
    bar->setValue("zuzerodi", "12");
    bar->setValue("SCORE", "2400");
    // The time is set as plain text and no countdown is started, so the picture does not depend on
    // the clock.
    bar->setValue("TIME_ID", "45");

    platform::screen::Display display(testsupport::displayOptions(800, 600));
    ASSERT_TRUE(display.ok());
    // A background unlike the atlas colours makes gaps and transparent parts visible in the
    // picture.
    display.stage()->color = 0x203040;
    display.stage()->addChild(bar);
    auto frame = display.captureFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(testsupport::matchesGolden(*frame, "gameBase/topBarComponent/golden/xml_top_bar.png"));
    // The display is local to this test while the bar belongs to the fixture, so the bar leaves
    // the stage before the display goes away.
    display.stage()->removeChild(bar);
}
