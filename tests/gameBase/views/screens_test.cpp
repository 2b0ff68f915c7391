/*
 * Checks the start menu, the instructions and the end screen, one view at a time on a real or
 * hand-built clip. Input goes in as mouse events sent straight to the buttons; what comes out is
 * read either from the clip's children or from the global Dispatcher, where a Heard object records
 * the events. The worlds differ in size, device, orientation and stand-alone mode, since these
 * decide which buttons and notes a view shows. The last tests compare bounds on several screen
 * sizes, so that parts placed separately don't overlap.
 */
#include <gtest/gtest.h>

#include "gameBase/componenets/TextButton.hpp"
#include "gameBase/componenets/UISimpleButton.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/events/InstructionScreenEvent.hpp"
#include "gameBase/events/StartMenuEvent.hpp"
#include "gameBase/views/GameEndView.hpp"
#include "gameBase/views/InstructionsView.hpp"
#include "gameBase/views/StandAloneGameView.hpp"
#include "gameBase/views/StartMenuView.hpp"
#include "platform/display/Events.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/GameBaseViews.hpp"

using namespace gameBase::views;
using gameBase::dispatcher::Dispatcher;
using gameBase::events::StartMenuEvent;
using platform::display::MouseEvent;

namespace {

// The labelled buttons answer CLICK, while the close and page buttons answer MOUSE_UP, so sending
// the wrong one of these two events to a button would test nothing.
void click(platform::display::DisplayObject& o) {
    o.dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::CLICK));
}
void release(platform::display::DisplayObject& o) {
    o.dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::MOUSE_UP));
}

// Records the events of some types on the Dispatcher.
struct Heard {
    // The listener captures this object and the Dispatcher is shared by the whole program. A Heard
    // must therefore stay where it was made, and its destructor has to take the listener off.
    explicit Heard(std::vector<std::string> types) : types_(std::move(types)) {
        listener_ = [this](platform::events::Event& e) {
            auto* start = dynamic_cast<StartMenuEvent*>(&e);
            // A start menu event is written with its option number, as in
            // "GameBaseEvent.PLAY_BUTTON_CLICKED 2"; other events give their type alone.
            events.push_back(e.type() + (start ? " " + std::to_string(start->playOptionId()) : ""));
        };
        for (auto& t : types_) Dispatcher::getInstance()->addEventListener(t, listener_);
    }
    ~Heard() {
        // The same listener_ that was added is passed again, since a newly written lambda would
        // not be recognised as the one to remove.
        for (auto& t : types_) Dispatcher::getInstance()->removeEventListener(t, listener_);
    }
    std::vector<std::string> events;

private:
    std::vector<std::string> types_;
    platform::events::Listener listener_;
};

}  // namespace

TEST(StartMenuView, PlayInstructionsAndClose) {
    testsupport::GameBaseViews world(1280, 800, false);
    Heard heard({StartMenuEvent::PLAY_BUTTON_CLICKED, StartMenuEvent::INSTRUCTIONS_BUTTON_CLICKED,
                 StartMenuEvent::BACK_TO_ARCADE_BUTTON_CLICKED});
    StartMenuView view(nullptr, world.clip("splash"), world.access.get());
    EXPECT_EQ(view.buttonLabels(), (std::vector<std::string>{"Play", "Instructions"}));
    ASSERT_NE(view.closeButton(), nullptr);  // off a device there is one
    view.setEnabled(true);
    click(*view.uiButtons()[1]);
    release(*view.closeButton());
    click(*view.uiButtons()[0]);
    // The events arrive in the order of the clicks. Without extra entries there is no option to
    // report, so the number is -1.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"GameBaseEvent.INSTRUCTIONS_BUTTON_CLICKED -1",
                                                      "GameBaseEvent.BACK_TO_ARCADE_BUTTON_CLICKED -1",
                                                      "GameBaseEvent.PLAY_BUTTON_CLICKED -1"}));
    view.destroy();
}

TEST(StartMenuView, ExtraEntriesReplacePlay) {
    testsupport::GameBaseViews world(1920, 1080);
    // These entries have to be in the configuration before the view is made, because the labels
    // are built from it then.
    world.config->addStartMenuExtraButton("Easy", 1);
    world.config->addStartMenuExtraButton("Hard", 2);
    Heard heard({StartMenuEvent::PLAY_BUTTON_CLICKED});
    StartMenuView view(nullptr, world.clip("splash"), world.access.get());
    EXPECT_EQ(view.buttonLabels(), (std::vector<std::string>{"Easy", "Hard", "Instructions"}));
    EXPECT_EQ(view.closeButton(), nullptr);  // a device in stand-alone mode
    click(*view.uiButtons()[1]);
    // "Hard" sends the ordinary play event; the 2 it was registered with is what tells it from
    // "Easy".
    EXPECT_EQ(heard.events, (std::vector<std::string>{"GameBaseEvent.PLAY_BUTTON_CLICKED 2"}));
    view.destroy();
}

TEST(StartMenuView, InTheWorldClientADeviceKeepsTheCloseButton) {
    // The last argument turns stand-alone mode off. It is the one condition that matters here, as
    // the test above finds no close button on a stand-alone device.
    testsupport::GameBaseViews world(1280, 800, true, true, false);
    StartMenuView view(nullptr, world.clip("splash"), world.access.get());
    EXPECT_NE(view.closeButton(), nullptr);
    view.destroy();
}

TEST(InstructionsView, PagesAndTheirButtons) {
    testsupport::GameBaseViews world(1920, 1080);
    world.reward->setZuzerodiRatio(0.005);
    auto clip = world.clip("instructions");
    InstructionsView view(nullptr, clip, world.access.get());
    EXPECT_EQ(view.closeButton(), nullptr);  // on a device
    ASSERT_EQ(view.instructionsPages().size(), 3u);
    auto& next = *view.nextButton();
    auto& previous = *view.previousButton();
    EXPECT_EQ(int(next.width()), 162);
    // The page buttons keep equal margins of a tenth of the width: previous starts at 192, and
    // next ends at 1566 + 162 = 1728, which is 1920 - 192.
    EXPECT_EQ(previous.x(), 192);
    EXPECT_EQ(int(next.x()), 1566);
    // Reads which pages are visible as one list, so a check also catches two pages showing at
    // once.
    auto shown = [&view] {
        std::vector<bool> v;
        for (auto& p : view.instructionsPages()) v.push_back(p->visible());
        return v;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(next.visible());
    EXPECT_FALSE(previous.visible());
    release(next);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(next.visible() && previous.visible());
    release(next);
    // Paging doesn't wrap around: on the last page the next button disappears, as the previous
    // button did on the first.
    EXPECT_FALSE(next.visible());
    EXPECT_TRUE(previous.visible());
    release(previous);
    EXPECT_EQ(view.currentIndex(), 1);
    EXPECT_TRUE(next.visible() && previous.visible());

    auto* container = static_cast<platform::display::DisplayObjectContainer*>(clip.get());
    auto bottom = std::dynamic_pointer_cast<platform::display::TextField>(container->getChildByName("instructionsBottomText"));
    ASSERT_NE(bottom, nullptr);
    // The text turns the ratio round: one point earns 0.005, so 1 / 0.005 = 200 points earn one.
    EXPECT_EQ(bottom->text(), "200 points earn 1 ZuzeRodi");

    Heard heard({gameBase::events::InstructionScreenEvent::CLOSE_BUTTON_CLICKED});
    click(*view.uiButtons()[0]);
    EXPECT_EQ(heard.events.size(), 1u);
    view.destroy();

    // Made again on the same clip, the pages start over.
    InstructionsView again(nullptr, clip, world.access.get());
    // The first view was left on page 2 and page visibility lives in the clip, so the new view has
    // to set the pages itself.
    EXPECT_EQ(again.currentIndex(), 0);
    EXPECT_TRUE(again.instructionsPages()[0]->visible());
    again.destroy();
}

TEST(InstructionsView, OnePageAndAGapInTheNumbers) {
    testsupport::GameBaseViews world(1280, 800, false);
    auto clip = std::make_shared<platform::display::MovieClip>();
    // Page 2 is left out. The search counts up from 1 and ends at the first missing number, so
    // page 3 doesn't become part of the view.
    for (int n : {1, 3}) {
        auto page = std::make_shared<platform::display::Sprite>();
        page->setName("instructionsPage" + std::to_string(n));
        // Page 1 starts hidden and page 3 visible, the opposite of what a view would normally
        // leave, so the checks show which of the two it touched.
        page->setVisible(n == 3);
        clip->addChild(page);
    }
    auto top = std::make_shared<platform::display::TextField>();
    top->setName("instructionsTopText");
    top->setText("[X] and [x]");
    clip->addChild(top);
    InstructionsView view(nullptr, clip, world.access.get());
    EXPECT_EQ(view.instructionsPages().size(), 1u);
    EXPECT_EQ(view.nextButton(), nullptr);
    EXPECT_TRUE(view.instructionsPages()[0]->visible());
    EXPECT_TRUE(clip->getChildByName("instructionsPage3")->visible());  // never touched
    EXPECT_NE(view.closeButton(), nullptr);                              // off a device
    // No ratio is set in this world, so the number put in is 0. The placeholder is matched by
    // case, which leaves "[x]" as it is.
    EXPECT_EQ(top->text(), "0 and [x]");
    view.destroy();
}

TEST(GameEndView, ValuesBonusAndBestScore) {
    testsupport::GameBaseViews world(1280, 800);
    GameEndView view(nullptr, world.clip("GameEndScreenWeb"), world.access.get());
    view.updateScore(1250);
    view.updateZuzerodi(12);
    EXPECT_EQ(view.scoreTextField()->text(), "1250");
    EXPECT_EQ(view.cashTextField()->text(), "12");
    EXPECT_FALSE(view.bonusTextField()->visible());  // hidden when made
    view.updateZuzerodiBonus(15);
    EXPECT_TRUE(view.bonusTextField()->visible());
    EXPECT_TRUE(view.bonusLabel()->visible());
    EXPECT_EQ(view.bonusTextField()->text(), "15");
    // A negative bonus is still shown; zero alone hides the field and its label.
    view.updateZuzerodiBonus(-5);
    EXPECT_EQ(view.bonusTextField()->text(), "-5");
    view.updateZuzerodiBonus(0);
    EXPECT_FALSE(view.bonusTextField()->visible());
    EXPECT_FALSE(view.bonusLabel()->visible());
    EXPECT_EQ(view.bonusTextField()->text(), "-5");  // the text stays

    ASSERT_NE(view.bestScoreIcon(), nullptr);
    EXPECT_FALSE(view.bestScoreIcon()->visible());
    view.showBestScoreIcon();
    EXPECT_TRUE(view.bestScoreIcon()->visible());
    EXPECT_TRUE(view.bestScoreIcon()->isPlaying());
    view.hideBestScoreIcon();
    EXPECT_FALSE(view.bestScoreIcon()->visible());
    // Hiding also rewinds and stops the icon, so it starts from its first frame the next time it
    // is shown.
    EXPECT_EQ(view.bestScoreIcon()->currentFrame(), 1);
    EXPECT_FALSE(view.bestScoreIcon()->isPlaying());
    view.destroy();
}

TEST(GameEndView, TheBestScoreIconFallsBackToTheClipsOwn) {
    testsupport::GameBaseViews world(1280, 800);
    auto clip = std::make_shared<platform::display::MovieClip>();
    // The values clip exists but has no icon inside it, so the view has to take the "bestScore"
    // child that lies directly in the main clip.
    auto values = std::make_shared<platform::display::MovieClip>();
    values->setName("scoreValues");
    clip->addChild(values);
    auto best = std::make_shared<platform::display::MovieClip>();
    best->setName("bestScore");
    clip->addChild(best);
    GameEndView view(nullptr, clip, world.access.get());
    EXPECT_EQ(view.bestScoreIcon(), best);
    EXPECT_FALSE(best->visible());
    view.destroy();
}

TEST(GameEndView, TheAnimationsEndWhereTheyShould) {
    platform::testing::ManualClock clock;
    testsupport::GameBaseViews world(1280, 800);
    platform::display::Stage stage(1280, 800);
    auto view = std::make_shared<GameEndView>(nullptr, world.clip("GameEndScreenWeb"), world.access.get());
    stage.addChild(view);
    auto& title = *view->gameOverAnimation();
    auto& piggy = *view->piggyBank();
    view->runGameOverTitleAnimation();
    view->runPiggyBankAnimation();
    // Sixty steps are enough for both animations to run out, and any further step must leave them
    // where they ended.
    for (int i = 0; i < 60; ++i) platform::display::MovieClip::advanceTimelines();
    EXPECT_EQ(title.currentFrame(), title.totalFrames());
    EXPECT_FALSE(title.isPlaying());
    // The two end differently: the title holds its last frame, the piggy bank returns to its
    // first.
    EXPECT_EQ(piggy.currentFrame(), 1);
    EXPECT_FALSE(piggy.isPlaying());
    view->stopAnimations();
    // Stopping also rewinds, so the title is ready to be run again.
    EXPECT_EQ(title.currentFrame(), 1);
    view->destroy();
    stage.removeChildren();
}

TEST(GameEndView, StandAloneSendButtonFollowsNetworkAndZuzeRodi) {
    testsupport::GameBaseViews world(1280, 800);
    GameEndView view(nullptr, world.clip("GameEndScreenWeb"), world.access.get());
    // The view itself is enabled first, so that a disabled Send button can be put down to the
    // network or the amount.
    view.setEnabled(true);
    auto& send = *view.uiButtons()[1];
    struct Case {
        bool network;
        int score;
        bool enabled;
    };
    world.reward->setZuzerodiRatio(0.005);
    // The first case meets both conditions: 2400 * 0.005 = 12 with a network. The other two break
    // one each, the last with 100 * 0.005 = 0.5, which is less than one whole unit.
    for (auto c : {Case{true, 2400, true}, Case{false, 2400, false}, Case{true, 100, false}}) {
        world.device->network = c.network;
        world.reward->setScore(c.score);
        view.updateButtonTextForStandaloneGame();
        EXPECT_EQ(send.text(), "Send Zuzerodi");
        // Enabled buttons have their hand cursor; disabled ones do not.
        EXPECT_EQ(send.buttonMode, c.enabled) << c.network << " " << c.score;
    }
    EXPECT_EQ(view.buttonLabels()[0], "Replay");
    view.destroy();
}

TEST(GameEndView, NetworkNotesOnADeviceStandAlone) {
    testsupport::GameBaseViews world(1280, 800);
    // The network is switched off before the view is made, which shows that the view sets its note
    // when it is created and not just on request.
    world.device->network = false;
    GameEndView view(nullptr, world.clip("GameEndScreenWeb"), world.access.get());
    ASSERT_NE(view.connectionMsg2(), nullptr);
    EXPECT_TRUE(view.connectionMsg2()->visible());
    EXPECT_EQ(view.connectionMsg2()->currentFrame(), 2);
    world.device->network = true;
    view.showNetworkStatus();
    EXPECT_EQ(view.connectionMsg2()->currentFrame(), 1);
    view.destroy();
}

TEST(GameEndView, OffADeviceNoNetworkNoteShows) {
    testsupport::GameBaseViews desk(1280, 800, false);
    GameEndView offDevice(nullptr, desk.clip("GameEndScreenWeb"), desk.access.get());
    // The note's child is in the clip off a device as well; it is hidden rather than removed.
    EXPECT_FALSE(offDevice.connectionMsg2()->visible());
    offDevice.destroy();
}

namespace {
struct EndScreenSize {
    int width, height;
    bool landscape;
};
// Prints a failing case as 1280x800. It has to be in the namespace of EndScreenSize for gtest to
// find it.
void PrintTo(const EndScreenSize& s, std::ostream* out) { *out << s.width << "x" << s.height; }
class EndScreenNotes : public ::testing::TestWithParam<EndScreenSize> {};
}  // namespace

TEST_P(EndScreenNotes, TheAppLinkAndTheNetworkNoteStandApartUnderTheButtons) {
    auto size = GetParam();
    testsupport::GameBaseViews world(size.width, size.height, true, size.landscape);
    GameEndView view(nullptr, world.clip(size.landscape ? "GameEndScreenWeb" : "GameEndScreenMobile"),
                     world.access.get());
    ASSERT_NE(view.downloadAppMessage(), nullptr);
    ASSERT_TRUE(view.connectionMsg2()->visible());
    // The views are not on a stage here, and the bounds asked for with a null target are compared
    // with the screen's size in pixels.
    auto link = view.downloadAppMessage()->getBounds(nullptr);
    auto note = view.connectionMsg2()->getBounds(nullptr);
    EXPECT_TRUE(link.intersection(note).isEmpty());
    // The note ends at the bottom edge of the screen, give or take a pixel for rounding.
    EXPECT_NEAR(note.bottom(), size.height, 1);
    // The offline note is the wider one: it keeps clear of the link too.
    world.device->network = false;
    view.showNetworkStatus();
    ASSERT_EQ(view.connectionMsg2()->currentFrame(), 2);
    auto offline = view.connectionMsg2()->getBounds(nullptr);
    // The link's rectangle is widened by 2 on both sides, so the offline note must leave a small
    // gap and not merely avoid touching it.
    EXPECT_TRUE((platform::draw::Rectangle{link.x - 2, link.y, link.width + 4, link.height}).intersection(offline).isEmpty());
    EXPECT_NEAR(link.x + link.width / 2, size.width / 2.0, 1);
    // Both lie below the lowest button.
    double buttonsEnd = 0;
    // Finds the lower edge of the lowest button, which works for buttons side by side in landscape
    // and for stacked ones in portrait.
    for (auto& b : view.uiButtons()) buttonsEnd = std::max(buttonsEnd, b->getBounds(nullptr).bottom());
    EXPECT_GE(std::min(link.y, note.y), buttonsEnd);
    view.destroy();
}

// Three landscape sizes of different proportions and one portrait size. The flag is given by hand
// and must match the width and height, because it picks the clip as well.
INSTANTIATE_TEST_SUITE_P(Sizes, EndScreenNotes,
                         ::testing::Values(EndScreenSize{1280, 800, true}, EndScreenSize{1600, 720, true},
                                           EndScreenSize{720, 1280, false}, EndScreenSize{1024, 768, true}),
                         [](const ::testing::TestParamInfo<EndScreenSize>& info) {
                             // Builds names such as S1280x800 from the size.
                             return "S" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(InstructionsView, OnAPortraitPhoneThePageButtonsStayClearOfBackToMainMenu) {
    testsupport::GameBaseViews world(720, 1280, true, false);
    InstructionsView view(nullptr, world.clip("instructions"), world.access.get());
    ASSERT_NE(view.nextButton(), nullptr);
    // Bounds are used instead of the button's x because the long label makes its skin wider than
    // its place.
    auto back = view.uiButtons()[0]->getBounds(nullptr);
    // The long label widens the skin evenly on both sides of its place.
    EXPECT_NEAR(back.x + back.width / 2, 360, 1);
    // Both page buttons are checked whether visible or not, since paging will show each of them at
    // some point.
    for (auto* page : {view.nextButton().get(), view.previousButton().get()})
        EXPECT_TRUE(page->getBounds(nullptr).intersection(back).isEmpty());
    view.destroy();
}
