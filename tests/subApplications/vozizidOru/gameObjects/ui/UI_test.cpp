/*
 * Checks the HUD against the reward data, the count-down and touches. Changes to score, level and
 * time go in through the reward data and its timer handler, and the tests read the resulting text
 * from the HUD's displays. Touches are dispatched straight to a button's shown state, without a
 * hit test. The sound switch is shared static state, so it is reset around the tests, and
 * cleanup() must cut the HUD off from the reward data and the timer.
 */
#include "subApplications/vozizidOru/gameObjects/ui/UI.hpp"

#include <gtest/gtest.h>

#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/assets/SoundScheduler.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "gameBase/rewardData/TimerHandler.hpp"
#include "platform/screen/Display.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/fontService/FontService.hpp"
#include "support/Golden.hpp"
#include "support/GpuScene.hpp"
#include "support/LabAssets.hpp"

using namespace subApplications::vozizidOru::gameObjects::ui;
using namespace platform;

namespace {

// Supplies plain coloured regions in place of the shipped art, a service aggregation that holds
// the reward data, and a clock that moves only when a test advances it.
struct HudTest : ::testing::Test {
    HudTest() {
        // The sound setting outlives a single test, so it is reset here and again in the
        // destructor; otherwise a muted state could leak into the next test.
        gameBase::assets::SoundScheduler::resetForTests();
        std::vector<testsupport::LabAssets::Region> r = {{"UIField144", 144, 48, 0xFF203040},
                                                         {"UIZuzeRodi126", 126, 48, 0xFF203040},
                                                         {"UITimer144", 144, 54, 0xFF203040},
                                                         {"UIField184", 184, 48, 0xFF203040}};
        // Makes the names sound_btn0001 to sound_btn0004 and the same for close_btn, each 60 × 60.
        // The colour carries the frame number, so the four frames differ.
        for (const char* b : {"sound_btn000", "close_btn000"})
            for (int i = 1; i <= 4; ++i) r.push_back({b + std::to_string(i), 60, 60, 0xFF000000u + uint32_t(i)});
        assets.addAtlas("UI", r);
        access.setRewardData(reward);
        // One ZuzeRodi for every 200 points, which the score test relies on.
        reward->setZuzerodiRatio(0.005);
    }
    ~HudTest() override { gameBase::assets::SoundScheduler::resetForTests(); }
    // Sends a one-touch event directly to the target. The caller has to pass the state that is
    // shown at that moment, because a press may swap it.
    void touch(display::DisplayObject* target, const char* phase) {
        auto t = std::make_shared<gpu::Touch>(0);
        t->setPhase(phase);
        t->setTarget(target);
        target->dispatchEvent(std::make_shared<gpu::TouchEvent>(std::vector<gpu::TouchPtr>{t}));
    }
    platform::testing::ManualClock manual;
    testsupport::LabAssets assets;
    gameBase::ServiceAggregation access{nullptr, nullptr, "vozizid-oru", 1025, "1.0.0", "/vozizid-oru/1025/"};
    std::shared_ptr<gameBase::rewardData::RewardData> reward = std::make_shared<gameBase::rewardData::RewardData>();
};

}  // namespace

TEST_F(HudTest, FollowsTheRewardData) {
    auto hud = std::make_shared<UI>(800, 497, reward);
    EXPECT_EQ(hud->levelsDisplay()->textField()->text(), "Level 1");
    EXPECT_EQ(hud->scoreDisplay()->textField()->text(), "Score 0");
    EXPECT_EQ(hud->zuzeRodiDisplay()->textField()->text(), "0");
    EXPECT_EQ(hud->timerDisplay()->textField()->text(), "0");
    EXPECT_TRUE(reward->isDispatchingEnabled);
    // 199 × 0.005 = 0.995, which still shows as 0; the one point added below makes it 200 × 0.005
    // = 1.
    reward->addToScore(199);
    EXPECT_EQ(hud->scoreDisplay()->textField()->text(), "Score 199");
    EXPECT_EQ(hud->zuzeRodiDisplay()->textField()->text(), "0");
    reward->addToScore(1);
    EXPECT_EQ(hud->zuzeRodiDisplay()->textField()->text(), "1");
    reward->setLevel(2);
    EXPECT_EQ(hud->levelsDisplay()->textField()->text(), "Level 2");
    // The score text has to survive the change of level.
    EXPECT_EQ(hud->scoreDisplay()->textField()->text(), "Score 200");
    hud->cleanup();
    reward->addToScore(5);  // nobody listens any more
}

TEST_F(HudTest, TimeFieldTakesTheCountDownAndIsLetGoAtCleanup) {
    auto hud = std::make_shared<UI>(800, 497, reward);
    auto timer = reward->getTimerHandler();
    EXPECT_EQ(timer->labelTextField().get(), hud->timerDisplay());
    // Counts down from 12 with the warning at 10: the first tick shows 11 in the old colour, the
    // second shows 10 in red.
    timer->init(0, 12, 10, false);
    EXPECT_EQ(hud->timerDisplay()->textField()->text(), "0") << "nothing until the first tick";
    EXPECT_EQ(hud->timerDisplay()->textField()->color(), 0xFFFFFFu);
    manual.advance(1000);
    EXPECT_EQ(hud->timerDisplay()->textField()->text(), "11");
    manual.advance(1000);
    EXPECT_EQ(hud->timerDisplay()->textField()->text(), "10");
    EXPECT_EQ(hud->timerDisplay()->textField()->color(), 0xE50000u);
    hud->cleanup();
    // The timer outlives the HUD here, so cleanup has to take the text field back from it before
    // the next tick.
    EXPECT_EQ(timer->labelTextField(), nullptr);
    manual.advance(1000);  // writes nowhere
    timer->stopTimer();
}

TEST_F(HudTest, SoundButtonSwitchesAllEffectsAndCloseBubbles) {
    auto stage = std::make_shared<display::Stage>(800, 600);
    auto root = std::make_shared<gpu::Sprite>();
    stage->addChild(root);
    auto hud = std::make_shared<UI>(800, 497, reward);
    root->addChild(hud);
    auto* sound = hud->soundToggleButton();
    // The handler acts on BEGAN, with no ENDED needed. Muting leaves the button in its disabled
    // look, yet it must still take the next touch, which switches the sound on again.
    touch(sound->shownState(), gpu::TouchPhase::BEGAN);
    EXPECT_FALSE(gameBase::assets::SoundScheduler::soundEnable());
    EXPECT_FALSE(sound->enabled());
    EXPECT_EQ(sound->shownState(), sound->disabledState());
    touch(sound->shownState(), gpu::TouchPhase::BEGAN);
    EXPECT_TRUE(gameBase::assets::SoundScheduler::soundEnable());
    EXPECT_EQ(sound->shownState(), sound->upState());

    int closes = 0;
    events::Listener onClose = [&](events::Event&) { ++closes; };
    // Listens on the parent and not on the HUD, so the count rises only if CLOSE bubbles.
    root->addEventListener(UI::CLOSE, onClose);
    touch(hud->closeButton()->shownState(), gpu::TouchPhase::BEGAN);
    EXPECT_EQ(closes, 1) << "at the beginning of the touch";
    stage->removeChildren();
}

TEST_F(HudTest, ButtonStatesFollowTheTouch) {
    auto stage = std::make_shared<display::Stage>(800, 600);
    auto button = std::make_shared<UIButton>(assets.getTexture("close_btn0001"));
    stage->addChild(button);
    int triggered = 0;
    events::Listener onTrig = [&](events::Event&) { ++triggered; };
    button->addEventListener(UIButton::TRIGGERED, onTrig);
    auto t = std::make_shared<gpu::Touch>(0);
    // Reuses one touch object for the whole gesture and looks up the shown state at each step,
    // since pressing and releasing can change it.
    auto send = [&](const char* phase, double x, double y) {
        t->setPhase(phase);
        t->setPosition(x, y);
        t->setTarget(button->shownState());
        button->shownState()->dispatchEvent(std::make_shared<gpu::TouchEvent>(std::vector<gpu::TouchPtr>{t}));
    };
    send(gpu::TouchPhase::BEGAN, 10, 10);
    EXPECT_TRUE(button->isDown());
    // The button is 60 wide, so x = 100 lies 40 beyond its right edge and x = 120 lies 60 beyond.
    // The press must survive the first distance and be dropped at the second.
    send(gpu::TouchPhase::MOVED, 100, 10);  // 40 px outside: still down
    EXPECT_TRUE(button->isDown());
    send(gpu::TouchPhase::MOVED, 120, 10);  // 60 px outside
    EXPECT_FALSE(button->isDown());
    // Dragging out ended the first press, so a new one is needed. The count of 1 also shows that
    // the abandoned press triggered nothing.
    send(gpu::TouchPhase::BEGAN, 10, 10);
    send(gpu::TouchPhase::ENDED, 10, 10);
    EXPECT_EQ(triggered, 1);
    stage->removeChildren();
}

// The HUD drawn with the shipped art and the brand face: every score shows
// whole, "Score" beside its number on one line, from 0 to a million.
TEST(HudGolden, TheScoreStaysWholeFromNoPointsToAMillion) {
    platform::testing::ManualClock clock;
    gameBase::assets::SoundScheduler::resetForTests();
    services::fontService::FontService::registerEmbeddedFonts();
    testsupport::LabAssets assets;
    // The golden images need the real art, so without it the test stops here and compares nothing.
    ASSERT_TRUE(assets.loadShipped());
    assets.init(nullptr);
    gameBase::ServiceAggregation access{nullptr, nullptr, "vozizid-oru", 1025, "1.0.0", "/vozizid-oru/1025/"};
    auto reward = std::make_shared<gameBase::rewardData::RewardData>();
    access.setRewardData(reward);
    reward->setZuzerodiRatio(0.005);
    screen::Display d(testsupport::displayOptions(400, 150));
    testsupport::GpuScene s(d, 0x1B2A45);
    auto hud = std::make_shared<UI>(800, 497, reward);
    hud->setX(10);
    hud->setY(10);
    s.root().addChild(hud);
    // Covers the lowest score, the step from three to four digits and the widest text, all on the
    // same HUD, so each text replaces a shorter one.
    for (int score : {0, 999, 1000, 99999, 1000000}) {
        reward->setScore(score);
        auto* field = hud->scoreDisplay()->textField();
        EXPECT_EQ(field->text(), "Score " + std::to_string(score));
        // Measures the laid-out text against its field: a wrapped line would make it too high, an
        // overlong one too wide. The 0.01 allows for rounding.
        auto b = field->textBounds();
        EXPECT_LE(b.height, field->height() + 0.01) << score << ": one line";
        EXPECT_LE(b.x + b.width, field->width() + 0.01) << score;
        auto frame = d.captureFrame();
        ASSERT_TRUE(frame);
        EXPECT_TRUE(testsupport::matchesGolden(
            *frame, "subApplications/vozizidOru/gameObjects/ui/golden/hud_score_" + std::to_string(score) + ".png"))
            << score;
    }
    // The HUD lets go of its sources before the assets are cleaned up.
    hud->cleanup();
    assets.cleanup();
    gameBase::assets::SoundScheduler::resetForTests();
}
