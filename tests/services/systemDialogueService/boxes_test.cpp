// The plain boxes: the device box's share of the screen, its rescaling on a
// screen-size change, its content; the web box's message widths; what
// destroying a box leaves; the curtain swallowing the pointer.
#include <gtest/gtest.h>

#include "platform/display/Graphics.hpp"
#include "services/systemDialogueService/dialogue/StageBlocker.hpp"
#include "services/systemDialogueService/dialogue/mobile/MobileDialogue.hpp"
#include "services/systemDialogueService/dialogue/web/WebDialogue.hpp"
#include "support/DialogueWorld.hpp"

namespace {

using namespace services::systemDialogueService;
using platform::base::Value;
namespace display = platform::display;

// Asks for a Yes/No box, so two buttons count towards its size. The result is null if the world is
// not a device, as the service then makes a web box. Content, when given, takes the place of the
// text.
std::shared_ptr<dialogue::mobile::MobileDialogue> device(testsupport::DialogueWorld& world, const std::string& text,
                                                          const display::DisplayObjectPtr& content = nullptr) {
    return std::dynamic_pointer_cast<dialogue::mobile::MobileDialogue>(
        world.service->showPopupMessage(text, "", 2, 2, nullptr, false, "", nullptr, content));
}
// The counterpart for a world that is not a device, with a single OK button; on a device the cast
// gives null.
std::shared_ptr<dialogue::web::WebDialogue> web(testsupport::DialogueWorld& world, const std::string& text) {
    return std::dynamic_pointer_cast<dialogue::web::WebDialogue>(world.service->showPopupMessage(text, "", 1, 2));
}
// The box's outer size on the stage.
std::pair<double, double> outer(const display::DisplayObject& box) {
    auto b = box.getBounds(box.stage());
    return {b.width, b.height};
}

TEST(DeviceBox, FillsSeventyPercentOfALandscapeScreenInOneDirection) {
    testsupport::DialogueWorld world(1024, 768);
    world.start();
    // One text keeps the box wide and the other makes it tall, so that the limit on either side
    // has a chance to be the one that stops the scaling.
    for (const char* text : {"Short.", "A much longer message that wraps over several lines of the box so that it "
                                       "grows tall rather than wide, and taller still with every line."}) {
        auto box = device(world, text);
        ASSERT_TRUE(box && box->isInitialized());
        auto [w, h] = outer(*box);
        // One side reaches its share (whole pixels aside), the other stays within its own.
        const bool wide = std::abs(w - 716.8) < 1.5, tall = std::abs(h - 537.6) < 1.5;
        EXPECT_TRUE(wide || tall) << text << ": " << w << " x " << h;
        // The shares are 0.7 × 1024 = 716.8 and 0.7 × 768 = 537.6; each bound leaves a little over
        // a pixel for rounding.
        EXPECT_LE(w, 718);
        EXPECT_LE(h, 539);
        // Centred, icon frame and buttons included.
        auto b = box->getBounds(world.stage.get());
        EXPECT_NEAR(b.x + b.width / 2, 512, 1.5);
        EXPECT_NEAR(b.y + b.height / 2, 384, 1.5);
    }
}

TEST(DeviceBox, APortraitScreenMayUseEightyFivePercentOfItsWidth) {
    testsupport::DialogueWorld world(600, 1000, true, false);
    world.start();
    auto box = device(world, "Short.");
    auto [w, h] = outer(*box);
    EXPECT_NEAR(w, 510, 1.5);  // 0.85 × 600: the width is reached first
    // The height's share would be 0.7 × 1000 = 700. Staying below it shows that the width alone
    // stopped the scaling.
    EXPECT_LT(h, 700);
}

TEST(DeviceBox, WideContentIsShownAtTheMessageWidth) {
    testsupport::DialogueWorld world;
    world.start();
    auto content = std::make_shared<display::Sprite>();
    content->graphics().beginFill(0xFF0000);
    content->graphics().drawRect(0, 0, 600, 200);
    auto box = device(world, "ignored", content);
    // Content 600 wide is brought to 300, a factor of 0.5 that applies to both sides, so 200 high
    // becomes 100. The caller's own sprite is scaled, not a copy.
    EXPECT_DOUBLE_EQ(content->width(), 300);
    EXPECT_DOUBLE_EQ(content->height(), 100);
    // No text field is made when there is content, so code that reads message() has to allow for
    // null.
    EXPECT_EQ(box->message(), nullptr);
    EXPECT_EQ(box->content(), content);
}

TEST(DeviceBox, ScreenSizeChangesRescaleAndCentreEveryDeviceBox) {
    testsupport::DialogueWorld world(1280, 800);
    world.start();
    // The first box has modality 2 and the second modality 1, so the second covers it. Both have
    // to follow the new screen size, or the first would come back with its old scale.
    auto waiting = device(world, "Waiting");
    auto shown = std::dynamic_pointer_cast<dialogue::mobile::MobileDialogue>(
        world.service->showPopupMessage("Shown", "", 1, 1));
    world.resize(1024, 768, true);
    for (auto* box : {waiting.get(), shown.get()}) {
        const double scale = box->scaleX();
        // Measured in the box's own space and multiplied by its scale, so the check does not need
        // the box to be on the stage, which a waiting box may not be.
        auto b = box->getBounds(box);
        EXPECT_TRUE(std::abs(b.width * scale - 716.8) < 6 || std::abs(b.height * scale - 537.6) < 6) << box->prompt();
        // The middle of the drawn area, scaled and moved by x, has to land on 1024 / 2 = 512. The
        // box's x alone is not its centre.
        EXPECT_NEAR(box->x() + (b.x + b.width / 2) * scale, 512, 1.5) << box->prompt();
    }
    // The curtain has to grow or shrink with the screen too, or it would leave a strip uncovered
    // or reach past the edge.
    auto curtain = world.service->blocker()->shape();
    ASSERT_TRUE(curtain);
    EXPECT_DOUBLE_EQ(curtain->width(), 1024);
    EXPECT_DOUBLE_EQ(curtain->height(), 768);
}

TEST(WebBox, MessageWidthsKeepBetweenThreeAndThreeAndAHalfHundred) {
    testsupport::DialogueWorld world(1280, 800, false);
    world.start();
    auto one = web(world, "Hi!");
    // A short text is held up to the lower limit of 300 and a long one down to the upper limit of
    // 350, where it wraps.
    EXPECT_DOUBLE_EQ(one->message()->width(), 300);
    EXPECT_EQ(one->message()->numLines(), 1);
    auto wide = web(world, "A message that is a good deal wider than three hundred and fifty pixels of text.");
    EXPECT_DOUBLE_EQ(wide->message()->width(), 350);
    EXPECT_GT(wide->message()->numLines(), 1);
    // The frame is at least the widest message wide, the buttons below it.
    auto button = wide->buttons().at(0);
    // The first button starts at least 13 below the message's lower edge, however many lines the
    // message takes.
    EXPECT_GE(button->y(), wide->message()->y() + wide->message()->height() + 13);
    // Placed at 0.3 of its size from the screen's centre; a later width
    // limit changes nothing.
    EXPECT_DOUBLE_EQ(wide->x(), 640 - 0.3 * wide->width());
    EXPECT_DOUBLE_EQ(wide->y(), 400 - 0.3 * wide->height());
    const double before = wide->message()->width();
    wide->setMaxMsgTextfieldWidth(200);
    EXPECT_DOUBLE_EQ(wide->message()->width(), before);
    // A screen change leaves a web box where it is.
    const double x = wide->x();
    world.resize(1024, 768, true);
    EXPECT_DOUBLE_EQ(wide->x(), x);
}

// The parameter is passed on as the world's device flag: true makes a device box, false a web box.
class Destroying : public ::testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(DeviceAndWeb, Destroying, ::testing::Bool());

TEST_P(Destroying, EitherKindEmptiesTheCallersRecord) {
    {
        const bool onDevice = GetParam();
        testsupport::DialogueWorld world(1280, 800, onDevice);
        world.start();
        auto params = dialogue::makeDialogueParams();
        // Something has to be in the record beforehand, or finding it empty at the end would prove
        // nothing.
        params->set("okText", Value("Fine"));
        auto box = world.service->showPopupMessage("m", "", 1, 2, params);
        // Removing the box empties the very record the caller passed in, so a caller cannot reuse
        // it for a second box without filling it again. The test keeps its own pointer to the box,
        // which lets it look at the children afterwards.
        world.service->removeDialogWindow(box);
        EXPECT_TRUE(params->empty()) << onDevice;
        EXPECT_EQ(dynamic_cast<display::DisplayObjectContainer*>(box.get())->numChildren(), 0) << onDevice;
    }
}

TEST(Curtain, SwallowsThePointerUnderTheBox) {
    testsupport::DialogueWorld world;
    world.start();
    int stageHeard = 0, blockerClicks = 0;
    platform::events::Listener onStage([&](platform::events::Event&) { ++stageHeard; });
    // All four kinds of pointer event are listened for on the stage, so a count of zero means that
    // the curtain let none of them through, not just the click.
    for (const char* t : {"click", "mouseDown", "mouseUp", "mouseMove"}) world.stage->addEventListener(t, onStage);
    platform::events::Listener onBlocker([&](platform::events::Event&) { ++blockerClicks; });
    // The curtain keeps the click from the stage but reports it as an event of its own; this
    // listener shows that the click was taken and not lost.
    world.service->blocker()->addEventListener(dialogue::StageBlocker::BLOCKER_CLICK_EVENT, onBlocker);
    world.service->showPopupMessage("m", "", 1, 2);
    auto curtain = world.service->blocker()->shape();
    ASSERT_TRUE(curtain);
    EXPECT_FALSE(curtain->useHandCursor);
    world.click(10, 10);  // outside the box, on the curtain
    EXPECT_EQ(stageHeard, 0);
    EXPECT_EQ(blockerClicks, 1);
    EXPECT_EQ(world.service->displayedPopupCount(), 1u);  // a plain box stays
    // The listeners refer to local counters, and the world was declared before them and is
    // destroyed after them. Taking them off here keeps an event during its teardown from reaching
    // counters that are gone.
    for (const char* t : {"click", "mouseDown", "mouseUp", "mouseMove"}) world.stage->removeEventListener(t, onStage);
    world.service->blocker()->removeEventListener(dialogue::StageBlocker::BLOCKER_CLICK_EVENT, onBlocker);
}

}  // namespace
