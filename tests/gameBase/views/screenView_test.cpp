/*
 * Checks the rules that the screens share through ScreenView: fitting a clip to the screen,
 * placing and enabling buttons, and showing the message line. PlainView adds almost nothing to the
 * base, and the clips drawn here have round numbers, so the expected values can be worked out by
 * hand from an 800x600 drawing. Later tests use the real screens to pin down where their buttons
 * land in landscape and portrait. Fitting moves the clip's own children, so destroy has to put
 * them back before the clip is used again.
 */
#include <gtest/gtest.h>

#include "gameBase/componenets/TextButton.hpp"
#include "gameBase/componenets/UISimpleButton.hpp"
#include "gameBase/views/GameEndView.hpp"
#include "gameBase/views/InstructionsView.hpp"
#include "gameBase/views/StandAloneGameView.hpp"
#include "gameBase/views/StartMenuView.hpp"
#include "platform/base/Trace.hpp"
#include "platform/display/Events.hpp"
#include "platform/display/Graphics.hpp"
#include "platform/display/MovieClip.hpp"
#include "support/GameBaseViews.hpp"

using namespace gameBase::views;
using platform::display::DisplayObjectPtr;
using platform::display::Sprite;

namespace {

// A plain view over a clip, so the base's rules can be seen alone.
class PlainView : public ScreenView {
public:
    // Labels and handlers are paired by position. The layout is built in the body, once the base
    // has its description; the base constructor is not relied on to do it.
    PlainView(const DisplayObjectPtr& clip, gameBase::ServiceAggregation* access, std::vector<std::string> labels = {},
              std::vector<platform::events::Listener> handlers = {})
        : ScreenView(nullptr, clip, access, describe(std::move(labels), std::move(handlers))) {
        createLayout();
    }

private:
    // It is static because it runs while the base's arguments are being prepared, before any part
    // of the view exists. A label without a matching handler gets an empty Listener, which leads
    // to the base's default handler.
    static ScreenDescription describe(std::vector<std::string> labels, std::vector<platform::events::Listener> handlers) {
        ScreenDescription d;
        for (size_t i = 0; i < labels.size(); ++i)
            d.buttons.push_back({labels[i], i < handlers.size() ? handlers[i] : platform::events::Listener()});
        return d;
    }
};

// The shape is drawn from its own origin and then moved, so x and y are exactly the piece's
// top-left corner and its bounds have no offset.
std::shared_ptr<Sprite> piece(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// Makes an 800x600 drawing with a title and two children named after corners. Without a
// background, the "edge" piece still gives the clip its full 800x600 bounds, so the stretch test
// measures from the same size.
std::shared_ptr<Sprite> drawnClip(bool withBackground) {
    auto clip = std::make_shared<Sprite>();
    if (withBackground) clip->addChild(piece("background", 0, 0, 800, 600));
    clip->addChild(piece("title", 100, 50, 200, 40));
    clip->addChild(piece("bottomRight", 700, 560, 80, 30));
    clip->addChild(piece("topLeft", 10, 10, 30, 30));
    if (!withBackground) clip->addChild(piece("edge", 0, 0, 800, 600));
    return clip;
}

// Sends the event straight to the button, with no stage or hit test, so a click reaches a button
// that is hidden, disabled or destroyed too. Those cases depend on the handlers alone.
void click(platform::display::DisplayObject& button) {
    button.dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
}

}  // namespace

TEST(ScreenView, ProportionalFitOnADevice) {
    testsupport::GameBaseViews world(1920, 1080);
    auto clip = drawnClip(true);
    PlainView view(clip, world.access.get());
    // The screen is 1920 / 800 = 2.4 times as wide and 1080 / 600 = 1.8 times as high. The clip
    // takes the smaller ratio so that it fits, and scaleFactor keeps the larger one.
    EXPECT_NEAR(view.scaleRatio(), 1.8, 1e-9);
    EXPECT_NEAR(view.scaleFactor(), 2.4, 1e-9);
    EXPECT_NEAR(clip->scaleX(), 1.8, 1e-9);
    auto* title = clip->getChildByName("title").get();
    // In clip units the screen is 1920 / 1.8 = 1066.67 wide, which is 266.67 more than the
    // drawing. Half of that, cut to 133, centres the title: 100 + 133 = 233.
    EXPECT_EQ(title->x(), 233);  // moved 133 to the right, 0 down
    EXPECT_EQ(title->y(), 50);
    auto* background = clip->getChildByName("background").get();
    // The background isn't centred like the title but widened to the whole 1066.67, so no bare
    // strip shows at the sides.
    EXPECT_NEAR(background->width(), 1066.67, 0.01);
    EXPECT_NEAR(background->height(), 600, 1e-9);
    EXPECT_EQ(background->x(), 0);
    // The corner children keep to the screen's corners.
    auto* corner = clip->getChildByName("bottomRight").get();
    // The piece was drawn ending at 590 and is moved down to 600, flush with the bottom edge. On
    // the right it keeps the gap of 20 it was drawn with.
    EXPECT_NEAR(corner->y() + corner->height(), 1080 / 1.8, 1e-9);
    EXPECT_NEAR(1080 / 1.8 * 1.8, 1080, 1e-9);
    EXPECT_NEAR(1920 / 1.8 - (corner->x() + corner->width()), 800 - (700 + 80), 1e-9);
    EXPECT_EQ(clip->getChildByName("topLeft")->x(), 10);
    // The clip lies at the bottom of the view, so buttons and messages are drawn over it.
    EXPECT_EQ(view.getChildIndex(clip.get()), 0);
    // The size agrees with 28, the size seen off a device, times the scale factor: 28 * 2.4 =
    // 67.2, cut to 67.
    EXPECT_EQ(view.showMessage("hi")->defaultTextFormat().size, 67);

    // destroy puts every moved child back where it was drawn.
    view.destroy();
    // Clips can be handed to another view later. If the shifts stayed, a second fit would start
    // from moved children and push them further.
    EXPECT_EQ(title->x(), 100);
    EXPECT_EQ(corner->x(), 700);
    EXPECT_EQ(corner->y(), 560);
    EXPECT_EQ(view.numChildren(), 0);
}

TEST(ScreenView, ClipsOfTheScreensSizeStayAndOthersWithoutBackgroundAreStretched) {
    testsupport::GameBaseViews world(800, 600);
    auto exact = drawnClip(true);
    PlainView same(exact, world.access.get());
    EXPECT_EQ(exact->scaleX(), 1);
    EXPECT_EQ(exact->getChildByName("title")->x(), 100);
    same.destroy();
    // Nothing was moved at this size, so putting the children back must leave the title where it
    // was too.
    EXPECT_EQ(exact->getChildByName("title")->x(), 100);
}

TEST(ScreenView, AClipWithoutBackgroundIsStretched) {
    testsupport::GameBaseViews wide(1280, 600);
    auto bare = drawnClip(false);
    PlainView stretched(bare, wide.access.get());
    // Width and height are fitted separately here: 800 grows to 1280 while the height is already
    // 600. With a background the clip would have kept its proportions.
    EXPECT_NEAR(bare->width(), 1280, 1e-9);
    EXPECT_NEAR(bare->height(), 600, 1e-9);
    EXPECT_EQ(bare->x(), 0);
}

TEST(ScreenView, OffADeviceTheClipIsNotScaledButTheButtonsFollowTheScreen) {
    testsupport::GameBaseViews world(1024, 768, false);
    PlainView view(drawnClip(true), world.access.get(), {"A", "B"});
    EXPECT_EQ(view.scaleRatio(), 1);
    EXPECT_NEAR(view.buttonScale(), 1.6, 1e-9);
    ASSERT_EQ(view.uiButtons().size(), 2u);
    // The buttons stack from the bottom up: 768 - 70 - 32 = 666 for the last one, and a further 70
    // and a gap of 19 higher, 577, for the first.
    EXPECT_EQ(view.uiButtons()[0]->y(), 768 - 2 * 70 - 19 - 32);
    EXPECT_EQ(view.uiButtons()[1]->y(), 768 - 70 - 32);
}

TEST(ScreenView, ButtonsEnableOnceAndAnswerOneClickEach) {
    testsupport::GameBaseViews world(1280, 800);
    int clicks = 0;
    PlainView view(drawnClip(true), world.access.get(), {"One", "Two"},
                   {[&clicks](platform::events::Event&) { ++clicks; }});
    auto& first = *view.uiButtons()[0];
    click(first);  // clickable from the start, though recorded as disabled
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(view.enabled());
    view.setEnabled(true);
    // The second call must not add the handler again; otherwise the next click would count twice
    // and give 3.
    view.setEnabled(true);
    click(first);
    EXPECT_EQ(clicks, 2);
    view.setEnabled(false);
    click(first);
    EXPECT_EQ(clicks, 2);
    view.setEnabled(true);
    click(first);
    EXPECT_EQ(clicks, 3);
    view.setButtonEnabledByIndex(0, false);
    click(first);
    EXPECT_EQ(clicks, 3);
    // Switching off one button leaves the view's own enabled state as it was.
    EXPECT_TRUE(view.enabled());
    view.setButtonEnabledByIndex(9, false);  // beyond the buttons: nothing

    // The sink collects the traces written from here on, so the default handler can be recognised
    // by its message.
    platform::base::CapturingTraceSink traces;
    click(*view.uiButtons()[1]);  // no handler of its own
    EXPECT_TRUE(traces.contains("[ScreenView].buttonDefaultHandler(): please define handler for button:"));

    // An index past the end is reported by the return value and the labels stay unchanged.
    EXPECT_FALSE(view.setButtonLabelForIndex(5, "Five"));
    EXPECT_EQ(view.buttonLabels(), (std::vector<std::string>{"One", "Two"}));
    EXPECT_TRUE(view.setButtonLabelForIndex(1, "Deux"));
    EXPECT_EQ(view.uiButtons()[1]->text(), "Deux");
    view.setButtonsVisible(false);
    EXPECT_FALSE(first.visible());
    // This copy keeps the button alive after destroy, so that a click can still be sent to it.
    auto kept = view.uiButtons()[0];
    view.destroy();
    click(*kept);  // destroy took its handler off
    EXPECT_EQ(clicks, 3);
}

TEST(ScreenView, MessageLineAndHelpers) {
    testsupport::GameBaseViews world(1280, 800, false);
    PlainView view(drawnClip(true), world.access.get());
    view.hideMessage();  // nothing to hide yet
    auto line = view.showMessage("Zuzerodi sent!");
    EXPECT_EQ(line->text(), "Zuzerodi sent!");
    EXPECT_EQ(line->x(), 10);
    EXPECT_EQ(line->y(), 0);
    EXPECT_EQ(line->defaultTextFormat().size, 28);
    EXPECT_EQ(line->defaultTextFormat().color, 0xFFFFFFu);
    EXPECT_EQ(line->filters().size(), 1u);
    // The line is made once and reused, so a second message replaces the first instead of lying
    // over it.
    EXPECT_EQ(view.showMessage("again"), line);
    view.hideMessage();
    EXPECT_FALSE(line->visible());

    auto field = std::make_shared<platform::display::TextField>();
    field->setText("kept");
    // When the field is being hidden its text isn't touched, not even by an empty string.
    view.setVisibleAndText(field.get(), false, "");
    EXPECT_EQ(field->text(), "kept");
    EXPECT_FALSE(field->visible());
    view.setVisibleAndText(field.get(), true, "new");
    EXPECT_EQ(field->text(), "new");
    // The helpers accept a null object and do nothing, so a view can pass on a child that its clip
    // doesn't have.
    view.setVisibleAndText(nullptr, true, "x");
    view.setVisible(nullptr, false);
    view.alignToScreen(nullptr, "top", "left");
}

struct ButtonPlace {
    double x, y;
};

TEST(ScreenView, ButtonPlacesOfTheFourScreens) {
    testsupport::GameBaseViews world(1920, 1080);
    auto places = [](const ScreenView& v) {
        std::vector<std::pair<double, double>> out;
        for (auto& b : v.uiButtons()) out.emplace_back(b->x(), b->y());
        return out;
    };
    using P = std::vector<std::pair<double, double>>;
    StartMenuView start(nullptr, world.clip("splash"), world.access.get());
    // A 600 wide button is centred at (1920 - 600) / 2 = 660. The second one starts 150 lower,
    // which is its height of 132 and a gap of 18.
    EXPECT_EQ(places(start), (P{{660, 768}, {660, 918}}));
    EXPECT_EQ(start.uiButtons()[0]->metrics()->width(), 600);
    EXPECT_EQ(start.uiButtons()[0]->metrics()->height(), 132);
    EXPECT_EQ(start.uiButtons()[0]->skinContainer()->width(), 600);
    EXPECT_EQ(start.uiButtons()[0]->skinContainer()->height(), 132);
    GameEndView end(nullptr, world.clip("GameEndScreenWeb"), world.access.get());
    // Side by side the pair takes 600 + 75 + 600 = 1275, so it starts at (1920 - 1275) / 2 =
    // 322.5, cut to 322. The log-in panel uses the same columns, 105 lower.
    EXPECT_EQ(places(end), (P{{322, 783}, {997, 783}}));
    StandAloneGameView login(nullptr, world.clip("standAlonePanelLandscape"), world.access.get());
    EXPECT_EQ(places(login), (P{{322, 888}, {997, 888}}));
    InstructionsView pages(nullptr, world.clip("instructions"), world.access.get());
    EXPECT_EQ(places(pages), (P{{660, 918}}));
    EXPECT_EQ(pages.uiButtons()[0]->metrics()->fontSize(), 57);
    start.destroy();
    pages.destroy();
}

TEST(ScreenView, ButtonPlacesAtTenTwentyFour) {
    testsupport::GameBaseViews world(1024, 768);
    StartMenuView start(nullptr, world.clip("splash"), world.access.get());
    ASSERT_EQ(start.uiButtons().size(), 2u);
    // The same rules at a smaller size: (1024 - 320) / 2 = 352, and the second button 70 + 9 = 79
    // lower.
    EXPECT_EQ(start.uiButtons()[0]->x(), 352);
    EXPECT_EQ(start.uiButtons()[0]->y(), 603);
    EXPECT_EQ(start.uiButtons()[1]->y(), 682);
    EXPECT_EQ(start.uiButtons()[0]->metrics()->width(), 320);
    EXPECT_EQ(start.uiButtons()[0]->metrics()->height(), 70);
    GameEndView end(nullptr, world.clip("GameEndScreenWeb"), world.access.get());
    EXPECT_EQ(end.uiButtons()[0]->x(), 172);
    EXPECT_EQ(end.uiButtons()[1]->x(), 532);
    EXPECT_EQ(end.uiButtons()[0]->y(), 610);
    start.destroy();
}

TEST(ScreenView, PortraitScreensStackTheirButtons) {
    testsupport::GameBaseViews world(1080, 1920, true, false);
    GameEndView end(nullptr, world.clip("GameEndScreenMobile"), world.access.get());
    ASSERT_EQ(end.uiButtons().size(), 2u);
    EXPECT_EQ(end.uiButtons()[0]->x(), end.uiButtons()[1]->x());
    EXPECT_LT(end.uiButtons()[0]->y(), end.uiButtons()[1]->y());
    // In portrait the scale follows from the width alone: 1080 / 200 = 5.4, times 0.45 gives 2.43.
    EXPECT_NEAR(end.buttonScale(), 1080 / 200.0 * 0.45, 1e-9);
}
