// The end screen's companion-app link, pressed where a player presses it:
// the platform's store page through the browser opener, only with network
// and while the screen is enabled; nothing else on the screen opens a page.
#include <gtest/gtest.h>

#include "gameBase/componenets/TextButton.hpp"
#include "gameBase/controllers/EndScreenController.hpp"
#include "gameBase/enum/TextConstants.hpp"
#include "gameBase/views/GameEndView.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/screen/Browser.hpp"
#include "platform/screen/Display.hpp"
#include "platform/screen/InputRouter.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/GameBaseViews.hpp"
#include "support/GpuScene.hpp"
#include "support/RecordingStatistics.hpp"

namespace {

using platform::display::DisplayObjectPtr;

// The end screen on the shipped art.
struct ShippedEndScreen : gameBase::controllers::EndScreenController {
    // Takes the artwork from the test. In the initialiser the parameter hides the member of the
    // same name, so the member outside the brackets receives the moved parameter.
    explicit ShippedEndScreen(DisplayObjectPtr art) : art(std::move(art)) {}
    DisplayObjectPtr getAssetFromMainSymbol() override { return art; }
    DisplayObjectPtr art;
};

// Puts the end screen on a real stage and drives it through the input router, so hit testing and
// the enabled state take part in each press. Opened addresses and counted pages are recorded and
// not carried out.
struct AppLink : ::testing::Test {
    platform::testing::ManualClock clock;
    testsupport::GameBaseViews world{1280, 800, true, true};
    std::shared_ptr<testsupport::RecordingStatistics> stats = std::make_shared<testsupport::RecordingStatistics>();
    platform::screen::Display display{testsupport::displayOptions(1280, 800)};
    // Created at the end of SetUp, once the screen is on the stage.
    std::unique_ptr<platform::screen::InputRouter> input;
    std::shared_ptr<platform::display::Sprite> screens = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<ShippedEndScreen> end;
    std::vector<std::string> opened;

    void SetUp() override {
        world.core->services["StatisticsService"] = stats;
        auto& access = world.makeAccess();  // again, now with the statistics
        access.setRewardData(world.reward);
        access.setGameFrameworkConfig(world.config);
        // The opener is process-wide and captures this fixture, so TearDown must remove it before
        // the fixture is gone.
        platform::screen::setBrowserOpener([this](const std::string& url) { opened.push_back(url); });
        display.stage()->addChild(screens);
        end = std::make_shared<ShippedEndScreen>(world.clip("GameEndScreenWeb"));
        // The controller needs its parent sprite and access point before loadComponent() builds
        // the view that the tests ask for.
        end->initialize(screens, world.access.get(), nullptr);
        end->loadComponent();
        input = std::make_unique<platform::screen::InputRouter>(display);
    }
    void TearDown() override {
        platform::screen::setBrowserOpener(nullptr);
        end->destroy();
    }
    std::shared_ptr<gameBase::views::GameEndView> view() const { return end->endView(); }
    // A press and release at the middle of what the object shows.
    void press(platform::display::DisplayObject& object) {
        // Bounds without a target object are in stage coordinates, which is what the pointer calls
        // take. An object at x = 100 with width 40 is pressed at 120.
        auto box = object.getBounds(nullptr);
        double x = box.x + box.width / 2, y = box.y + box.height / 2;
        // Moving first puts the pointer over the object before the button goes down, as with a
        // real mouse.
        input->pointerMove(x, y);
        input->pointerDown(x, y);
        input->pointerUp(x, y);
    }
    // Pages are counted under the path given to the access point, so the tests name just the last
    // part.
    bool counted(const std::string& page) const { return stats->has("/vozizid-oru/1025/" + page); }
};

}  // namespace

TEST_F(AppLink, TheLinkOpensThePlatformsStorePageWithNetworkOnly) {
    ASSERT_TRUE(view() && view()->downloadAppMessage());
    struct Case {
        const char* what;
        bool android, ios, network;
        const char* page;  // opened, or null
        // Null when the press must count nothing. The addresses are macros for string literals,
        // which is why they can be joined to the prefix at compile time.
        const char* statistic;
    } cases[] = {
        {"Android", true, false, true, TUMLET_ANDROID_STORE_URL,
         "navigate-to-url:" TUMLET_ANDROID_STORE_URL},
        {"iOS", false, true, true, TUMLET_IOS_STORE_URL, "navigate-to-url:" TUMLET_IOS_STORE_URL},
        {"a desktop", false, false, true, nullptr, nullptr},
        {"Android offline", true, false, false, nullptr, "attempt_creating-account-offline"},
        {"iOS offline", false, true, false, nullptr, "attempt_creating-account-offline"},
    };
    // The cases with network come first: the message line keeps the last text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The device is asked again on each press, so one screen serves all cases.
        world.device->android = c.android;
        world.device->ios = c.ios;
        world.device->network = c.network;
        // Both records are emptied so that a case sees its own press and not those before it.
        opened.clear();
        stats->pages.clear();
        press(*view()->downloadAppMessage());
        EXPECT_EQ(opened, c.page ? std::vector<std::string>{c.page} : std::vector<std::string>{});
        if (c.statistic) {
            EXPECT_TRUE(counted(c.statistic));
            // Exactly one page is counted, so a press is not recorded twice.
            EXPECT_EQ(stats->pages.size(), 1u);
        } else {
            EXPECT_TRUE(stats->pages.empty());
        }
        // Compares two truth values: the network message must be there when offline and absent
        // when online.
        EXPECT_EQ(end->lastMessage() == gameBase::enums::TextConstants::WIFI_REQUIRED_TO_LOAD_APPLICATION,
                  !c.network);
    }
}

TEST_F(AppLink, ADisabledScreenAndEverythingElseOnItOpenNothing) {
    world.device->android = true;
    // The platform is Android and the link works in principle, so an empty list below can come
    // from the disabled screen alone.
    auto link = view()->downloadAppMessage();
    ASSERT_TRUE(link);
    view()->setEnabled(false);
    press(*link);
    EXPECT_TRUE(opened.empty());
    // The same press succeeds once the screen is enabled again, which shows that the earlier one
    // did hit the link.
    view()->setEnabled(true);
    press(*link);
    EXPECT_EQ(opened, std::vector<std::string>{TUMLET_ANDROID_STORE_URL});

    // The buttons, the notes and the rest of the screen open nothing.
    opened.clear();
    // Uses the same press as the link does, so a button wired to the opener by mistake would show
    // up in the list.
    for (auto& button : view()->uiButtons()) press(*button);
    press(*view()->connectionMsg2());
    // A point in the horizontal middle of the 1280 wide screen, pressed without aiming at a
    // particular object.
    input->pointerDown(640, 300);
    input->pointerUp(640, 300);
    EXPECT_TRUE(opened.empty());
}
