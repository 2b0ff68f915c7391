// The classic bar's labels and the facade's routing of reward values.
#include "BarKit.hpp"

#include "gameBase/controllers/TopBarController.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "gameBase/topBarComponent/BaseTopBarComponent.hpp"
#include "platform/display/Events.hpp"

using gameBase::controllers::TopBarController;
using namespace gameBase::topBarComponent;

namespace {
// Runs the facade over the shared fixture with an 800 × 600 size and a standalone device. The
// facade holds a raw pointer to the access point, so it is created after the base SetUp and
// destroyed before the base TearDown.
struct Classic : barkit::Bar {
    std::shared_ptr<TopBarController> facade;
    void SetUp() override {
        barkit::Bar::SetUp();
        device->standalone = true;
        facade = std::make_shared<TopBarController>(nullptr, nullptr, 800, 600, access.get());
    }
    void TearDown() override {
        facade->destroy();
        // This flag is static and would otherwise stay on for later tests.
        gameBase::rewardData::RewardData::isInfoBarEnabled = false;
        barkit::Bar::TearDown();
    }
    // The three pieces of a label: 10 × 30 edges, a 4 × 30 fill.
    std::shared_ptr<SimpleLabel> label(const std::string& id, const std::string& header, const std::string& value) {
        return facade->createSimpleLabel(id, header, value, barkit::box(0xFF0000, 10, 30), barkit::box(0x00FF00, 4, 30),
                                         barkit::box(0x0000FF, 10, 30));
    }
};
}  // namespace

// Sends a score and a level through the reward object and reads them back from the labels, then
// checks how incrementValue() treats text that is not a plain number.
TEST_F(Classic, ScoreUpdatesShowTheScoreAndTheZuzeRodi) {
    auto params = std::make_shared<TopBarParameterObject>();
    params->addComponent(label("SCORE", "Score", "0"));
    params->addComponent(label("LEVELS", "Level", "1"));
    params->addComponent(facade->createIconLabel("zuzerodi", "0", false, barkit::box(0xFF0000, 10, 30),
                                                 barkit::box(0x00FF00, 4, 30), barkit::box(0x0000FF, 10, 30)));
    // The reward values below have to find their labels by id, so the components are handed over
    // first.
    facade->initTopBar(params);
    gameBase::rewardData::RewardData::isInfoBarEnabled = true;
    // The ratio comes before the score because the coin value is derived from both: 1234 × 0.005 =
    // 6.17, shown as 6.
    reward->setZuzerodiRatio(0.005);
    reward->setScore(1234);
    // componentList() keeps the order of the addComponent() calls: score, level, coins. The field
    // that holds a value is named by the id followed by "Value".
    auto score = std::dynamic_pointer_cast<SimpleLabel>(params->componentList()[0]);
    auto coins = std::dynamic_pointer_cast<SimpleLabel>(params->componentList()[2]);
    EXPECT_EQ(score->textFieldOf("SCOREValue")->text(), "1234");
    EXPECT_EQ(coins->textFieldOf("zuzerodiValue")->text(), "6");
    reward->setLevel(3);
    EXPECT_EQ(std::dynamic_pointer_cast<SimpleLabel>(params->componentList()[1])->textFieldOf("LEVELSValue")->text(),
              "3");
    facade->setValue("LIVES", "2");  // no such component: nothing happens

    // The old text is read as a number, so the leading zeros vanish: "00000" + 5 gives "5" and not
    // "00005".
    score->updateValue("SCOREValue", "00000");
    facade->incrementValue("SCORE", 5);
    EXPECT_EQ(score->textFieldOf("SCOREValue")->text(), "5");
    // An empty text counts as 0, so the sum is again 5.
    score->updateValue("SCOREValue", "");
    facade->incrementValue("SCORE", 5);
    EXPECT_EQ(score->textFieldOf("SCOREValue")->text(), "5");
    // Text that is no number turns the sum into "NaN" and raises no error.
    score->updateValue("SCOREValue", "abc");
    facade->incrementValue("SCORE", 5);
    EXPECT_EQ(score->textFieldOf("SCOREValue")->text(), "NaN");
}

TEST_F(Classic, LabelsAndIcons) {
    // The two bytes C2 A4 are the UTF-8 form of the sign U+00A4. It replaces the word both as
    // header and as value, whatever its capitals.
    auto coins = label("X", "ZuzeRodi", "zuzerodi");
    EXPECT_EQ(coins->textFieldOf("X")->text(), "\xC2\xA4");
    EXPECT_EQ(coins->textFieldOf("XValue")->text(), "\xC2\xA4");  // every field of a plain label
    // An icon label draws a picture for the currency, so the same word stays as plain text in its
    // value field.
    auto icon = facade->createIconLabel("nothing", "zuzerodi", false, barkit::box(0xFF0000, 10, 30),
                                        barkit::box(0x00FF00, 4, 30), barkit::box(0x0000FF, 10, 30));
    EXPECT_EQ(icon->textFieldOf("nothingValue")->text(), "zuzerodi");
    // The icon: a white 20 × 20 square scaled to 99 % of the edge's height
    // (the fake device is a device).
    auto bitmap = std::dynamic_pointer_cast<platform::display::Bitmap>(
        icon->labelContainer()->getChildAt(icon->labelContainer()->numChildren() - 2));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(5, 5), 0xFFFFFFFFu);
    // 99 % of the 30 pixel edge is 29.7; the 20 pixel square is thus enlarged by 1.485.
    EXPECT_NEAR(bitmap->height(), 29.7, 1e-9);
    // Built once: from the bottom the centre, the right edge, the left edge, then the fields.
    auto c = coins->labelContainer();
    // Three pieces and two text fields make five children. Index 2 is the left edge at x = 0, and
    // index 3 is the first field.
    ASSERT_EQ(c->numChildren(), 5);
    EXPECT_EQ(c->getChildAt(2)->x(), 0);
    EXPECT_DOUBLE_EQ(c->getChildAt(3)->x(), 1);  // floor(0.1 × 10) on a device
}

TEST_F(Classic, TheTimeLabelCountsDown) {
    auto time = std::dynamic_pointer_cast<TimerLabel>(facade->createTimerLabel(
        "TIME_ID", "Time", "", barkit::box(0xFF0000, 10, 30), barkit::box(0x00FF00, 4, 30), barkit::box(0x0000FF, 10, 30)));
    ASSERT_TRUE(time);
    // Sixty seconds with the warning at ten. The first tick comes a second after init(), so the
    // value is still empty until then.
    time->init(0, 60, 10, false, "beep");
    auto value = time->textFieldOf("TIME_IDValue");
    EXPECT_EQ(value->text(), "");
    clock.advance(1000);
    EXPECT_EQ(value->text(), "59");
    // One second per step lets the timer tick at each of them: 59 − 49 = 10, the second at which
    // the warning is due.
    for (int i = 0; i < 49; ++i) clock.advance(1000);
    EXPECT_EQ(value->text(), "10");
    EXPECT_EQ(value->getTextFormat().color, 0xCD0000u);
    // The warning recolours the value alone; the header keeps its colour.
    EXPECT_NE(time->textFieldOf("TIME_ID")->getTextFormat().color, 0xCD0000u);
    EXPECT_EQ(events, std::vector<std::string>{"TimerHandlerEvent.TIME_WARNING"});
    // Eleven steps for ten remaining seconds show that the count stops at 0 and does not go
    // negative.
    for (int i = 0; i < 11; ++i) clock.advance(1000);
    EXPECT_EQ(value->text(), "0");
    EXPECT_EQ(events.back(), "TimerHandlerEvent.TIME_END");
    // A second init() restarts the same label and takes the warning colour back. The last argument
    // switches to minutes and seconds: 125 − 1 = 124 seconds, shown as "02:04".
    time->init(0, 125, 10, true);
    EXPECT_EQ(value->getTextFormat().color, 0x000000u);
    clock.advance(1000);
    EXPECT_EQ(value->text(), "02:04");
    // After cleanup() the timer must no longer write into the field, even when the clock moves on.
    time->cleanup();
    clock.advance(5000);
    EXPECT_EQ(value->text(), "02:04");
}

TEST_F(Classic, TheSoundToggleFlipsFrames) {
    platform::display::SymbolDefinition two;
    two.name = "twoFrames";
    two.totalFrames = 2;
    // create() can make the clip only from a definition in the library; the fixture's TearDown
    // clears it again.
    platform::display::SymbolLibrary::instance().define(two);
    auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(
        platform::display::SymbolLibrary::instance().create("twoFrames"));
    ASSERT_TRUE(clip);
    SoundToggleButton toggle("soundToggle", clip);
    std::vector<std::string> own;
    // This button is heard on itself, not through the dispatcher, so the test needs a list of its
    // own.
    platform::events::Listener l = [&](platform::events::Event& e) { own.push_back(e.type()); };
    toggle.addEventListener("GameBaseEvent.MUTE_SOUND", l);
    toggle.addEventListener("GameBaseEvent.UNMUTE_SOUND", l);
    // The sound starts on at frame 1. A click moves to frame 2 and sends the mute event; the next
    // click reverses both.
    toggle.dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    EXPECT_EQ(clip->currentFrame(), 2);
    toggle.dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(own, (std::vector<std::string>{"GameBaseEvent.MUTE_SOUND", "GameBaseEvent.UNMUTE_SOUND"}));
    // The setters move the frame without a click; off and then on ends at frame 1 again.
    toggle.setStateOff();
    toggle.setStateOn();
    EXPECT_EQ(clip->currentFrame(), 1);
    toggle.destroy();
}
