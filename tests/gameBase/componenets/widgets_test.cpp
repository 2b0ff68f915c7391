// The game base's buttons: state looks, tinted fall-backs, the listeners
// they keep, text-button sizing, plates and the debug panels.
#include <gtest/gtest.h>

#include "core/Core.hpp"
#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/componenets/BaseButton.hpp"
#include "gameBase/componenets/DragMinimizableContainer.hpp"
#include "gameBase/componenets/Plate.hpp"
#include "gameBase/componenets/TextButton.hpp"
#include "gameBase/componenets/TextButtonObject.hpp"
#include "gameBase/componenets/UISimpleButton.hpp"
#include "platform/display/Events.hpp"
#include "platform/display/Graphics.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/styleService/StyleService.hpp"
#include "support/FakeDeviceDataService.hpp"
#include "support/GameBaseWorld.hpp"

using gameBase::componenets::BaseButton;
using gameBase::componenets::TextButton;
using gameBase::componenets::TextButtonObject;
using gameBase::componenets::UISimpleButton;
using platform::display::MouseEvent;

namespace {
// One filled rectangle drawn from the origin, so the shape's natural size is exactly w by h. The
// sizes a button gives it later can be told apart from its own 100 by 40.
std::shared_ptr<platform::display::Shape> skin(uint32_t colour, double w = 100, double h = 40) {
    auto s = std::make_shared<platform::display::Shape>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}
// The tint a skin carries: (multiplier, red offset).
std::pair<double, double> tintOf(const platform::display::DisplayObjectPtr& o) {
    // Reads the red channel alone, so a check through this pair says nothing about green or blue.
    return {o->colorTransform().redMultiplier, o->colorTransform().redOffset};
}
// The using-declaration makes drawButton callable from a test, which can then ask for a state by
// name without sending an event.
struct TestButton : BaseButton {
    using BaseButton::drawButton;
};
// The event goes straight to the object, without a stage or a hit test, and its listeners have run
// by the time the call returns, so the caller can check the new look at once.
void send(platform::display::DisplayObject& o, const char* type) {
    o.dispatchEvent(std::make_shared<MouseEvent>(type));
}
}  // namespace

TEST(BaseButton, StateLooksAndFallBacks) {
    auto b = std::make_shared<TestButton>();
    auto up = skin(0x3366CC), down = skin(0x224488);
    // The down skin is set before the up skin, yet the up skin must be the one shown: setting a
    // skin for another state must not leave it on display.
    b->setDownState(down);
    b->setUpState(up);
    // The skin measures 100 by 40. These two calls have to stretch it to 120 by 50, and the checks
    // read the container's size rather than the values passed in.
    b->setFixwidth(120);
    b->setSkinHeight(50);
    ASSERT_EQ(b->skinContainer()->numChildren(), 1);
    EXPECT_EQ(b->skinContainer()->getChildAt(0), up);
    EXPECT_DOUBLE_EQ(b->skinContainer()->width(), 120);
    EXPECT_DOUBLE_EQ(b->skinContainer()->height(), 50);

    send(*b, MouseEvent::MOUSE_OVER);  // no over skin: the down skin lightened by 10 %
    EXPECT_EQ(b->skinContainer()->getChildAt(0), down);
    // A tint of 10 % towards white scales a channel by 1 - 0.1 = 0.9 and adds 25.5, rounded to 26.
    // The multiplier gets a tolerance of 1/256 because it may be held in steps of that size.
    EXPECT_NEAR(tintOf(down).first, 0.9, 1.0 / 256);
    EXPECT_EQ(tintOf(down).second, 26);
    // Over and down share one skin object here, so the lightening from the over look has to be
    // taken off again. Left in place, it would show on the pressed button.
    send(*b, MouseEvent::MOUSE_DOWN);  // the plain down skin
    EXPECT_EQ(tintOf(down), (std::pair<double, double>{1, 0}));
    // Greying halves a channel and adds 102: a red of 0x33, which is 51, becomes about 25.5 + 102
    // = 127.5. The tint lands on the up skin although the down skin was showing.
    b->setEnabled(false);  // the up skin greyed
    EXPECT_EQ(b->stateType(), BaseButton::DISABLED_STATE);
    EXPECT_NEAR(tintOf(up).first, 0.5, 1.0 / 256);
    EXPECT_EQ(tintOf(up).second, 102);
    // Disabling takes the button's own mouse listeners off, so a later pointer event cannot
    // replace the grey look.
    EXPECT_FALSE(b->hasEventListener(MouseEvent::MOUSE_OVER));
    b->setFixwidth(140);  // shows the up look again, listeners stay off
    EXPECT_EQ(b->stateType(), MouseEvent::MOUSE_UP);
    EXPECT_FALSE(b->hasEventListener(MouseEvent::MOUSE_OVER));
    // A state name the button doesn't know empties the skin container instead of keeping the last
    // look.
    b->drawButton("somethingElse");
    EXPECT_EQ(b->skinContainer()->numChildren(), 0);

    // Without a down skin the up skin is lightened.
    auto lone = std::make_shared<TestButton>();
    auto loneUp = skin(0x808080);
    lone->setUpState(loneUp);
    // With a single skin, one object has to serve the up, over and down looks, told apart by tint
    // alone. The press adds 76.5, rounded to 77.
    send(*lone, MouseEvent::MOUSE_DOWN);
    EXPECT_EQ(tintOf(loneUp).second, 77);  // 30 % of 255
    send(*lone, MouseEvent::MOUSE_OUT);
    send(*lone, MouseEvent::MOUSE_OVER);
    // 51 and not 77 + 51 = 128: a look sets the tint afresh, so repeated state changes don't wash
    // the shared skin out.
    EXPECT_EQ(tintOf(loneUp).second, 51);  // 20 %
}

TEST(BaseButton, AnOwnersOverListenerKeepsTheButtonsOwnOff) {
    auto b = std::make_shared<TestButton>();
    b->setUpState(skin(0xFF0000));
    // Disabling first is essential. A new button already listens for the mouse, so an owner's
    // listener added now is the sole MOUSE_OVER listener when the button is enabled again.
    b->setEnabled(false);
    platform::events::Listener owner = [](platform::events::Event&) {};
    b->addEventListener(MouseEvent::MOUSE_OVER, owner);
    // Enabling finds a MOUSE_OVER listener and takes the button's own set as present, so it adds
    // none of them. That is why the count stays at 1 and MOUSE_DOWN has no listener either.
    b->setEnabled(true);
    EXPECT_EQ(b->listenerCount(MouseEvent::MOUSE_OVER), 1u);
    EXPECT_FALSE(b->hasEventListener(MouseEvent::MOUSE_DOWN));
    // A click listener of the owner still fires on a disabled button.
    int clicks = 0;
    b->addEventListener(MouseEvent::CLICK, platform::events::Listener([&](platform::events::Event&) { ++clicks; }));
    // Being disabled changes the look and the button's own listeners but doesn't filter events. An
    // owner that wants no clicks has to check the state itself.
    b->setEnabled(false);
    send(*b, MouseEvent::CLICK);
    EXPECT_EQ(clicks, 1);
    b->cleanup();
    EXPECT_EQ(b->numChildren(), 0);
}

TEST(TextButton, ALongLabelWidensTheSkinAndDisablingHalvesTheLabel) {
    auto core = std::make_shared<core::Core>();
    auto device = std::make_shared<testsupport::FakeDeviceDataService>();
    device->setBaseProperties(core.get(), "DeviceDataService", 1);
    // The device service is registered in the core before the access point is built on that core.
    // The button isn't handed the access point, which stays alive until the button has been
    // cleaned up.
    core->services["DeviceDataService"] = device;
    gameBase::ServiceAggregation access(core.get(), nullptr, "vozizid-oru", 1025, "1.0.0", "/v/");
    auto metrics = std::make_shared<TextButtonObject>(200, 54, 24);
    auto b = std::make_shared<TextButton>(metrics, 1);
    b->setUpState(skin(0xFFCC00, 200, 54));
    // A fixed width acts as a lower limit for a text button: 60 is far too narrow for the label
    // set next, so the label decides.
    b->setFixwidth(60);
    // The markup shapes the label but isn't part of text(), which gives back the words without the
    // tags.
    b->setHtmlTextApplyFiltersConvertToBitmap("<b>A rather long label for this button</b>");
    ASSERT_TRUE(b->labelBitmap());
    // The skin takes the label's width plus 20, so a label 250 wide would give a skin of 270. The
    // following check makes sure the label really exceeded the fixed 60.
    EXPECT_DOUBLE_EQ(b->skinContainer()->width(), b->label()->width() + 20);
    EXPECT_GT(b->skinContainer()->width(), 60);
    EXPECT_EQ(b->text(), "A rather long label for this button");
    // The label is faded through its bitmap's alpha, separately from the skin's tint, and enabling
    // must bring it back to full strength.
    b->setEnabled(false);
    EXPECT_DOUBLE_EQ(b->labelBitmap()->alpha(), 0.5);
    b->setEnabled(true);
    EXPECT_DOUBLE_EQ(b->labelBitmap()->alpha(), 1);
    b->setText("OK");
    EXPECT_EQ(b->text(), "OK");
    // The dark format of white is 0xBFBFBF.
    EXPECT_EQ(b->darkFormat().color, 0xBFBFBFu);
    // Fractions are cut towards zero, not rounded down: 12.7 gives 12, and -3.9 gives -3 where a
    // floor would give -4. Negative sizes pass through unchanged in sign.
    TextButtonObject cut(12.7, -3.9, 17.2);
    EXPECT_EQ(cut.width(), 12);
    EXPECT_EQ(cut.height(), -3);
    b->cleanup();
    access.destroy();
}

TEST(TextButton, TheLabelsTextStandsCentredOnTheButton) {
    auto core = std::make_shared<core::Core>();
    auto device = std::make_shared<testsupport::FakeDeviceDataService>();
    device->setBaseProperties(core.get(), "DeviceDataService", 1);
    core->services["DeviceDataService"] = device;
    gameBase::ServiceAggregation access(core.get(), nullptr, "vozizid-oru", 1025, "1.0.0", "/v/");
    // Labels of quite different widths, down to a single letter, so that an offset which happens
    // to suit one of them can't pass for centring.
    for (const char* label : {"Play", "Instructions", "W"}) {
        auto b = std::make_shared<TextButton>(std::make_shared<TextButtonObject>(400, 88, 48), 2);
        // The skin has the picture's exact size, which puts the button's edges at columns 0 and
        // 399. Its blue differs from white, so a pure white pixel can come only from the letters.
        b->setUpState(skin(0x2040A0, 400, 88));
        b->setHtmlTextApplyFiltersConvertToBitmap(std::string("<b>") + label + "</b>");
        // The picture starts transparent with colour 0, so a pixel the button didn't paint can't
        // be counted as white.
        platform::display::BitmapData picture(400, 88, true, 0);
        picture.draw(*b);
        // The white letters' first and last columns lie as far from the
        // button's left edge as from its right edge.
        int first = -1, last = -1;
        // Columns run in the outer loop from left to right, so the first hit fixes the left end
        // and the latest hit is the right end. Masking with 0xFFFFFF leaves alpha out of the
        // comparison.
        for (int x = 0; x < 400; ++x)
            for (int y = 0; y < 88; ++y)
                if ((picture.getPixel32(x, y) & 0xFFFFFF) == 0xFFFFFF) {
                    if (first < 0) first = x;
                    last = x;
                }
        // Without a white pixel both ends stay at -1 and the gaps compared below would mean
        // nothing.
        ASSERT_GE(first, 0) << label;
        // The right-hand gap is 399 - last: letters from column 150 to 249 leave 150 on either
        // side. Two columns of slack allow for odd widths and the letters' own side bearings.
        EXPECT_NEAR(first, 399 - last, 2) << label;
        b->cleanup();
    }
    access.destroy();
}

TEST(UISimpleButton, DisabledLooks) {
    auto up = skin(0x00AA00), disabled = skin(0x777777), down = skin(0x005500);
    auto withSkin = std::make_shared<UISimpleButton>(up, nullptr, down, disabled);
    // No separate hit area was passed in, and the down skin serves as one.
    EXPECT_EQ(withSkin->hitTestState(), down);
    // With a disabled skin the up state itself is swapped. The button must remember the original
    // skin, or enabling could not bring it back.
    withSkin->setEnabled(false);
    EXPECT_EQ(withSkin->upState(), disabled);
    withSkin->setEnabled(true);
    EXPECT_EQ(withSkin->upState(), up);

    auto plainUp = skin(0x00AA00);
    auto plain = std::make_shared<UISimpleButton>(plainUp);
    // Without a disabled skin the up skin is tinted in place, with the same values BaseButton
    // uses. The caller's own shape is altered until the button is enabled again.
    plain->setEnabled(false);
    EXPECT_NEAR(plainUp->colorTransform().redMultiplier, 0.5, 1.0 / 256);
    EXPECT_EQ(plainUp->colorTransform().redOffset, 102);
    plain->setEnabled(true);
    EXPECT_EQ(plainUp->colorTransform().redOffset, 0);
}

TEST(Plate, LayoutAroundItsText) {
    // Empty text is replaced by a placeholder, spelled as the check has it, so the plate still has
    // something to lay out.
    gameBase::componenets::Plate empty("", 30);
    EXPECT_EQ(empty.message()->text(), "[Emty text]");
    gameBase::componenets::Plate plate("Level 2!", 30);
    EXPECT_DOUBLE_EQ(plate.background()->width(), 350);
    // The message field stays 20 narrower than the background: 400 - 20 = 380, and 330 for the
    // default 350.
    plate.setPlateWidth(400);
    EXPECT_DOUBLE_EQ(plate.message()->width(), 380);
    EXPECT_DOUBLE_EQ(plate.background()->width(), 400);
    plate.setFontSize(12);
    EXPECT_EQ(plate.getTextFormat().size, 12);
    plate.cleanup();
    EXPECT_EQ(plate.numChildren(), 0);
}

// Made while the style service runs, a plate's message comes from its text
// styler: the field keeps the width it was given and wraps a long text.
// (A styler that turned auto-size on before wrapping left an empty field at
// its 4 px gutters, in a 24 px plate.)
TEST(Plate, MadeWhileTheStyleServiceRunsKeepsItsWidthAndWraps) {
    platform::testing::ManualClock clock;
    testsupport::GameBaseWorld world;
    services::styleService::StyleService::registerPackage();
    auto style = std::make_shared<services::styleService::StyleService>();
    // The service goes through registration, base properties, coreInit and init before makeAccess,
    // so the plate meets a service that is already running.
    world.core->services["StyleService"] = style;
    style->setBaseProperties(world.core.get(), "StyleService", 12);
    style->coreInit();
    style->init();
    // Without a styler the plate would be built in the way the test above covers, and the width
    // checks would prove nothing about the styler.
    ASSERT_TRUE(style->textStyler());
    world.makeAccess();
    gameBase::componenets::Plate plate("A message long enough for two lines of the plate", 30);
    EXPECT_DOUBLE_EQ(plate.message()->width(), 330);
    EXPECT_DOUBLE_EQ(plate.background()->width(), 350);
    EXPECT_TRUE(plate.message()->wordWrap());
    EXPECT_GE(plate.message()->numLines(), 2);
    // The background has to grow with the wrapped text. More than 2 * 30 = 60 rules out a plate
    // sized for one line or for an empty field.
    EXPECT_GT(plate.background()->height(), 2 * 30);
}

TEST(DebugPanels, FoldingAndTheFrameRateMeter) {
    auto content = std::make_shared<platform::display::Sprite>();
    // The last argument is the opening state: false starts the panel folded and hides the content.
    gameBase::componenets::DragMinimizableContainer folded(10, 20, 300, 200, 12, content, false);
    EXPECT_TRUE(folded.getMinimized());
    EXPECT_FALSE(content->visible());
    auto bar = folded.dragBar()->getBounds(&folded);
    // Folded, the bar is 100 wide and sits at the right: it runs from 198 to 298, 2 short of the
    // panel's 300. The bounds are taken in the panel's own coordinates, so its position at 10, 20
    // plays no part.
    EXPECT_DOUBLE_EQ(bar.x, 300 - 102);
    EXPECT_DOUBLE_EQ(bar.width, 100);
    // minimize() is a toggle despite its name: on a folded panel it opens it. The two calls
    // further down therefore fold and reopen it.
    folded.minimize();
    EXPECT_TRUE(content->visible());
    auto open = folded.dragBar()->getBounds(&folded);
    folded.minimize();
    folded.minimize();
    EXPECT_EQ(folded.dragBar()->getBounds(&folded), open);  // drawn the same each time
    EXPECT_DOUBLE_EQ(open.width, 296);
    folded.cleanup();

    // The clock stands before the meter so that the meter's time comes from it from the first
    // reading on.
    platform::testing::ManualClock clock;
    gameBase::componenets::FpsAndWatcher meter;
    EXPECT_EQ(meter.getFrameRateRatio(), 1);
    // 45 updates spread over 1500 ms are 33.3 ms apart, which is 30 frames a second. At that rate
    // the ratio stays at 1.
    for (int i = 0; i < 45; ++i) {
        clock.advance(1500.0 / 45);
        meter.update();
    }
    EXPECT_NEAR(meter.getFrameRate(), 30, 0.11);
    EXPECT_EQ(meter.getFrameRateRatio(), 1);
    // reset() starts a new measurement but keeps the running total, which is why the last check
    // expects 45 + 48 = 93 frames.
    meter.reset();
    // 48 updates over 2000 ms give 24 frames a second. The ratio rises as the rate falls, and an
    // argument of 2 doubles it: 2 * 1.66 = 3.32.
    for (int i = 0; i < 48; ++i) {
        clock.advance(2000.0 / 48);
        meter.update();
    }
    EXPECT_NEAR(meter.getFrameRate(), 24, 0.11);
    EXPECT_DOUBLE_EQ(meter.getFrameRateRatio(), 1.66);
    EXPECT_DOUBLE_EQ(meter.getFrameRateRatio(2), 3.32);
    EXPECT_EQ(meter.getTotalFrames(), 93);
}
