// The world client as main.cpp starts it with --in-world: the in-world
// start-up lists, the world's descriptor and places, a world server on
// loopback, the manual clock and the off-screen renderer. Checked through
// what a member and the server see: the server's call log, the database
// row, the bus and the view stacks.
#include <gtest/gtest.h>

#include <algorithm>

#include "gameBase/GameBase.hpp"
#include "platform/base/Trace.hpp"
#include "support/AdRoutes.hpp"
#include "services/adService/interfaces/IAdService.hpp"
#include "gameBase/controllers/GameBaseController.hpp"
#include "gameBase/controllers/ScreenController.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "gameBase/views/GameEndView.hpp"
#include "gameBase/views/ScreenView.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/interfaces/IFriends.hpp"
#include "services/modelService/interfaces/IPetsCollection.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "services/viewService/events/ViewEvent.hpp"
#include "subApplications/vozizidOru/Startup.hpp"
#include "subApplications/vozizidOru/VozizidOru.hpp"
#include "subApplications/vozizidOru/VozizidOruGame.hpp"
#include "subApplications/vozizidOru/gameObjects/ui/UI.hpp"
#include "support/Golden.hpp"
#include "support/PetRecords.hpp"
#include "support/RoomRecords.hpp"
#include "support/LabPlayer.hpp"
#include "utilities/pObjectLibrary/amf/event/PViewLauncherEvent.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PVozizidOruState.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"
#include "services/viewService/interfaces/IViewService.hpp"
#include "standAloneGames/worldViews/Places.hpp"
#include "support/WorldApp.hpp"

namespace {

using testsupport::WorldApp;
using Ids = std::vector<int>;
using platform::base::Value;

TEST(InWorld, BootsOnTheDevicePathToTheStartView) {
    WorldApp app;
    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.viewStack(), Ids{4273});
    EXPECT_TRUE(app.entry->backgroundHidden());
    auto* start = app.place(4273);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->title(), "Welcome to the world");
    EXPECT_EQ(app.server.callsOf("RegistryService.getClientRegistry"), 1u);
    EXPECT_EQ(app.server.callsOf("AccountService.login"), 0u);
}

}  // namespace

namespace {

TEST(InWorld, LogInOpensTheHouseWithTheTopInterfaceAndDock) {
    WorldApp app;
    platform::base::CapturingTraceSink traces;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.logIn());
    ASSERT_TRUE(app.framesUntil([&] { return app.loaded(4256) && app.loaded(4165); }, 24 * 10));
    for (int i = 0; i < 24; ++i) app.settledFrame();
    auto stack = app.viewStack();
    EXPECT_EQ(stack, (Ids{9, 4256, 4165}));
    EXPECT_EQ(app.server.callsOf("AccountService.login"), 1u);
    EXPECT_EQ(app.server.callsOf("AccountService.load"), 1u);
    auto* top = app.place(4256);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->line(0), "tumlet");
    EXPECT_EQ(top->line(1), "40 ZuzeRodi");
    EXPECT_EQ(top->line(2), "Fluffy");
    // The friend list comes with the member's configuration.
    ASSERT_TRUE(app.framesUntil([&] { return top->line(3) == "1 friend"; }, 24 * 10)) << top->line(3);
    EXPECT_EQ(app.server.callsOf("UserService.getFriends"), 1u);
    // A start and a log-in make no error reports.
    EXPECT_FALSE(traces.contains("SEV_1_ERROR") || traces.contains("SEV_2_ERROR") || traces.contains("SEV_3_ERROR"));
    EXPECT_FALSE(traces.contains("Could not find view"));
}

}  // namespace

namespace {

Value launchOf(int viewId) {
    auto launch = std::make_shared<utilities::pObjectLibrary::amf::event::PViewLauncherEvent>();
    launch->setViewId(viewId);
    return Value(std::static_pointer_cast<platform::base::Object>(launch));
}

TEST(InWorld, AServerPushedViewWaitsForTheHouseAndCloses) {
    WorldApp app;
    app.server.pushNextReplyEvents("AccountService.load", {launchOf(4178)});
    ASSERT_TRUE(app.start());
    std::vector<int> loadedOrder;
    platform::events::Listener onLoaded([&](platform::events::Event& e) {
        if (auto* v = dynamic_cast<services::viewService::events::ViewEvent*>(&e)) loadedOrder.push_back(v->affectedViewID());
    });
    app.views()->addEventListener(services::viewService::events::ViewEvent::VIEW_LOADED_EVENT, onLoaded);
    ASSERT_TRUE(app.logIn());
    ASSERT_TRUE(app.waitForView(4178)) << "the pushed view did not open";
    app.views()->removeEventListener(services::viewService::events::ViewEvent::VIEW_LOADED_EVENT, onLoaded);
    auto house = std::find(loadedOrder.begin(), loadedOrder.end(), 9);
    auto pushed = std::find(loadedOrder.begin(), loadedOrder.end(), 4178);
    ASSERT_NE(house, loadedOrder.end());
    EXPECT_LT(house, pushed) << "the launch queue waits for the house";
    EXPECT_EQ(app.place(4178)->title(), "Daily care");
    ASSERT_TRUE(app.press(4178, "Close"));
    ASSERT_TRUE(app.waitForView(4178, false));
    EXPECT_TRUE(app.loaded(9));
}

TEST(InWorld, LogOutResetsTheModelsAndTheNextMemberStartsAfresh) {
    WorldApp app;
    app.server.addAccount({.userId = 8, .userName = "quorl", .password = "pw2", .token = "tok2", .zuzeRodi = 7,
                           .pets = {}, .contents = {}});
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.logIn());
    ASSERT_TRUE(app.framesUntil([&] { return app.loaded(4256); }, 24 * 10));
    ASSERT_TRUE(app.framesUntil([&] { return app.model()->getPetsCollection()->size() == 1; }, 24 * 10));
    EXPECT_EQ(app.model()->userModel->id(), 7);

    ASSERT_TRUE(app.press(4165, "Log out"));
    ASSERT_TRUE(app.waitForView(4201));
    ASSERT_TRUE(app.framesUntil([&] { return !app.transport()->loggedIn(); }, 24 * 5));
    EXPECT_EQ(app.model()->getPetsCollection()->size(), 0);
    EXPECT_EQ(app.model()->getFriendsCollection()->size(), 0);
    EXPECT_EQ(app.viewStack(), Ids{4201});

    ASSERT_TRUE(app.press(4201, "OK"));
    ASSERT_TRUE(app.waitForView(4273));
    ASSERT_TRUE(app.logIn("quorl", "pw2"));
    ASSERT_TRUE(app.framesUntil([&] { return app.loaded(4256) && app.place(4256)->line(0) == "quorl"; }, 24 * 10));
    for (int i = 0; i < 12; ++i) app.settledFrame();
    EXPECT_EQ(app.place(4256)->line(1), "7 ZuzeRodi");
    EXPECT_EQ(app.place(4256)->line(2), "no pet");
    EXPECT_EQ(app.model()->getPetsCollection()->size(), 0);
    EXPECT_EQ(app.server.liveSessions(), 1u);
}

}  // namespace

// --- the whole road, clicked where things are drawn -------------------------

namespace {

namespace vo = subApplications::vozizidOru;
using gameBase::views::ScreenView;
using worldserver::WorldServer;

constexpr const char* kRoad = "standAloneGames/golden/inWorld/";

struct Road : ::testing::Test {
    WorldApp app{WorldApp::Options{.width = 800, .height = 500}};
    testsupport::LabPlayer player{app, [this] { return scene(); }};

    vo::VozizidOruGame* scene() const {
        auto* lab = dynamic_cast<vo::VozizidOru*>(app.game());
        return lab && lab->startup() ? lab->startup()->scene() : nullptr;
    }
    gameBase::controllers::GameBaseController* flow() const {
        return app.game() ? app.game()->gameBaseController().get() : nullptr;
    }
    static ScreenView* shown(gameBase::controllers::ScreenController* c) {
        if (!c || !c->view()) return nullptr;
        return c->view()->stage() ? c->view().get() : nullptr;
    }
    ScreenView* startMenu() const { return flow() ? shown(flow()->splashScreenProxy.get()) : nullptr; }
    ScreenView* endScreen() const { return flow() ? shown(flow()->endScreenProxy.get()) : nullptr; }
    gameBase::rewardData::RewardData* reward() const {
        return app.game() ? app.game()->rewardData().get() : nullptr;
    }
    void settle(int n = 12) {
        for (int i = 0; i < n; ++i) app.settledFrame();
    }
    void look(const std::string& name, testsupport::GoldenCheck check = {}) {
        auto frame = app.display->captureFrame();
        ASSERT_TRUE(frame);
        EXPECT_TRUE(testsupport::matchesGolden(*frame, kRoad + name, check)) << name;
    }
};

TEST_F(Road, FromTheStartViewThroughTheLabToTheAwardAndOut) {
    // The game's load names 20 points a ZuzeRodi.
    app.server.on("VozizidOruService.load", WorldServer::withSession([](WorldServer&, const WorldServer::Call&,
                                                                         WorldServer::Account&, Value& reply) {
        auto state = std::make_shared<utilities::pObjectLibrary::amf::game::gameStates::PVozizidOruState>();
        state->setZuzeRodiRatio(20);
        reply.set("result", Value(std::static_pointer_cast<platform::base::Object>(state)));
    }));
    ASSERT_TRUE(app.start());
    settle();
    look("start_view.png");

    ASSERT_TRUE(app.logIn());
    ASSERT_TRUE(app.framesUntil([&] { return app.loaded(4256) && app.loaded(4165); }, 24 * 10));
    settle();
    EXPECT_EQ(app.viewStack(), (Ids{9, 4256, 4165}));
    EXPECT_EQ(app.place(4256)->line(1), "40 ZuzeRodi");
    look("house.png");

    ASSERT_TRUE(app.press(4165, "Arcade"));
    ASSERT_TRUE(app.waitForView(13));
    ASSERT_TRUE(app.waitForView(9, false));
    settle();
    EXPECT_EQ(app.viewStack(), (Ids{13, 4256, 4165}));

    // The lab game, through the view service: its start menu.
    ASSERT_TRUE(app.press(13, "Tumlet's Lab"));
    ASSERT_TRUE(app.framesUntil([&] { return startMenu() != nullptr && scene() != nullptr; }, 24 * 60))
        << "the lab's start menu did not open";
    settle();
    EXPECT_TRUE(app.views()->isUserBusy());
    EXPECT_EQ(app.viewStack().front(), 1025);
    // The software renderer: the game asks the member about hardware
    // acceleration; OK closes the box.
    look("acceleration_box.png");
    ASSERT_TRUE(app.pressBoxButton(1));
    settle();

    // Play: the load call with the server's ratio.
    ASSERT_TRUE(player.press(*startMenu(), "Play"));
    ASSERT_TRUE(app.framesUntil([&] { return scene()->waitingForMove(); }, 24 * 10)) << "play did not start";
    ASSERT_EQ(app.server.callsOf("VozizidOruService.load"), 1u);
    EXPECT_DOUBLE_EQ(reward()->getZuzerodiRatio(), 0.05);

    // The network goes; the device learns it from the next exchange that
    // cannot reach the server. The game plays on.
    ASSERT_TRUE(app.loseNetwork());
    ASSERT_TRUE(player.playUntil([&] { return reward()->getScore() >= 200; }, 24 * 120)) << reward()->getScore();
    const int32_t earned = reward()->getZuzerodi();
    ASSERT_GT(earned, 0);
    auto* close = scene()->hud() ? scene()->hud()->closeButton() : nullptr;
    ASSERT_TRUE(close);
    ASSERT_TRUE(player.tap(*close));
    ASSERT_TRUE(app.framesUntil([&] { return endScreen() != nullptr; }, 24 * 10)) << "no end screen";
    // Offline: no unload; the game's ZuzeRodi are in the member's row.
    ASSERT_TRUE(app.framesUntil([&] { return app.offlineRow() == earned; }, 24 * 5)) << app.offlineRow();
    EXPECT_EQ(app.server.callsOf("VozizidOruService.unload"), 0u);
    settle();
    // Inside the world there is no link to the world's app.
    auto* end = dynamic_cast<gameBase::views::GameEndView*>(endScreen());
    ASSERT_TRUE(end);
    EXPECT_EQ(end->downloadAppMessage(), nullptr);
    look("end_offline.png");

    // Back to the arcade: the game's view goes.
    ASSERT_TRUE(player.press(*endScreen(), "Arcade"));
    ASSERT_TRUE(app.waitForView(13));
    ASSERT_TRUE(app.waitForView(1025, false));
    EXPECT_FALSE(app.views()->isUserBusy());

    // The network comes back: one award of exactly what was earned; the row goes to 0.
    app.server.setReachable(true);
    ASSERT_TRUE(app.framesUntil([&] { return app.server.zuzeRodiOf("tumlet") == 40 + earned; }, 24 * 30))
        << app.server.zuzeRodiOf("tumlet");
    ASSERT_TRUE(app.framesUntil([&] { return app.offlineRow() == 0; }, 24 * 5)) << app.offlineRow();
    settle(24 * 3);
    EXPECT_EQ(app.server.callsOf("UserService.awardZuzerodi"), 1u);
    EXPECT_EQ(app.server.zuzeRodiOf("tumlet"), 40 + earned);
    EXPECT_EQ(app.place(4256)->line(1), std::to_string(40 + earned) + " ZuzeRodi");
    look("arcade_after_award.png");

    // Log out: the start view again, no session left.
    ASSERT_TRUE(app.press(4165, "Log out"));
    ASSERT_TRUE(app.waitForView(4201));
    settle();
    EXPECT_EQ(app.viewStack(), Ids{4201});
    EXPECT_EQ(app.server.liveSessions(), 0u);
    look("log_out.png");
    ASSERT_TRUE(app.press(4201, "OK"));
    ASSERT_TRUE(app.waitForView(4273));
    EXPECT_EQ(app.viewStack(), Ids{4273});
}

}  // namespace

// --- rooms and server events ------------------------------------------------

namespace {

TEST(InWorld, TheHouseShowsTheMembersRoomAndTheTipTheServerSends) {
    WorldApp app;  // the member's room holds two things
    app.server.pushNextReplyEvents(
        "AccountService.load",
        {Value(std::static_pointer_cast<platform::base::Object>(testsupport::pets::tipEvent("Let's play catch!")))});
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.logIn());
    auto* house = dynamic_cast<standAloneGames::worldViews::House*>(app.place(9));
    ASSERT_TRUE(house);
    ASSERT_TRUE(app.framesUntil([&] { return house->line(2) == "2 things in your room"; }, 24 * 10)) << house->line(2);
    EXPECT_EQ(app.server.callsOf("RoomService.load"), 1u);
    EXPECT_EQ(app.model()->getRoomsCollection()->size(), 1);
    // The tip came with the account load, before the house stood: the
    // house shows the pet's latest tip once a new one comes.
    app.server.pushNextReplyEvents(
        "RoomService.load",
        {Value(std::static_pointer_cast<platform::base::Object>(testsupport::pets::tipEvent("What a cosy room!")))});
    app.model()->getRoomsCollection()->getCurrentRoomData();
    ASSERT_TRUE(app.framesUntil([&] { return house->latestTip() == "What a cosy room!"; }, 24 * 10))
        << house->latestTip();
    EXPECT_EQ(house->line(1), "\"What a cosy room!\"");
}

}  // namespace

// --- the did-you-know ad ----------------------------------------------------

namespace {

using standAloneGames::worldViews::Arcade;

bool pictured(WorldApp& app) {
    auto* arcade = app.place(13);
    return arcade && arcade->picture() != nullptr;
}

TEST(InWorld, TheArcadeShowsTheDidYouKnowAdTheAdServerHandsOut) {
    WorldApp app;
    app.server.serveDidYouKnowAd();
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.logIn());
    // The member's configuration brings the ad configuration, from the
    // address the server's client registry named.
    ASSERT_TRUE(app.framesUntil([&] { return app.server.ads().countOf("/ads/config") == 1; }, 24 * 10));
    EXPECT_EQ(app.server.ads().hitsOf("/ads/config")[0].query, "zoneid=42&mobile=1");
    EXPECT_EQ(app.server.ads().countOf("/ads/dyk.php"), 0u) << "no ad before a place asks for one";

    ASSERT_TRUE(app.press(4165, "Arcade"));
    ASSERT_TRUE(app.waitForView(13));
    ASSERT_TRUE(app.framesUntil([&] { return pictured(app); }, 24 * 10)) << "no ad in the arcade";
    ASSERT_TRUE(app.framesUntil([&] { return app.server.ads().countOf("/ads/seen") == 1; }, 24 * 10))
        << "the impression was not sent";
    auto dyk = app.server.ads().hitsOf("/ads/dyk.php");
    ASSERT_EQ(dyk.size(), 1u);
    EXPECT_NE(dyk[0].query.find("us_en"), std::string::npos) << dyk[0].query;
    EXPECT_TRUE(dyk[0].query.ends_with("&zoneid=9")) << dyk[0].query;
    EXPECT_EQ(app.server.ads().countOf("/ads/img/dyk.png"), 1u);
    auto* arcade = app.place(13);
    EXPECT_EQ(arcade->line(1), Arcade::DID_YOU_KNOW);
    EXPECT_EQ(arcade->picture()->width(), 460);
    EXPECT_EQ(arcade->picture()->height(), 150);
    auto* ads = dynamic_cast<services::adService::interfaces::IAdService*>(
        app.entry->core()->getInstanceByInterface<services::adService::interfaces::IAdService>().get());
    ASSERT_TRUE(ads);
    EXPECT_EQ(ads->getAdClickParams(), (std::vector<std::string>{"lab", "zuzerodi"}));
    for (int i = 0; i < 12; ++i) app.settledFrame();
    auto frame = app.display->captureFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(testsupport::matchesGolden(*frame, "standAloneGames/golden/inWorld/arcade_did_you_know.png"));

    // Leaving lets the shown ad go and preloads the next one; the next
    // visit shows that one at once.
    ASSERT_TRUE(app.press(4165, "Home"));
    ASSERT_TRUE(app.waitForView(13, false));
    // The impression goes out once the client holds the next ad's picture.
    ASSERT_TRUE(app.framesUntil([&] { return app.server.ads().countOf("/ads/seen") == 2; }, 24 * 10));
    EXPECT_EQ(app.server.ads().countOf("/ads/dyk.php"), 2u);
    EXPECT_EQ(app.server.ads().countOf("/ads/img/dyk.png"), 2u);
    ASSERT_TRUE(app.press(4165, "Arcade"));
    ASSERT_TRUE(app.waitForView(13));
    ASSERT_TRUE(app.framesUntil([&] { return pictured(app); }, 24 * 2)) << "the preloaded ad did not show at once";
    EXPECT_EQ(app.server.ads().countOf("/ads/dyk.php"), 2u);
    EXPECT_EQ(app.server.ads().countOf("/ads/config"), 1u);
}

TEST(InWorld, AnAdHostThatCannotBeReachedLeavesTheDeviceOnline) {
    WorldApp app;
    // The client registry names an ad host where nothing listens.
    app.server.on("RegistryService.getClientRegistry", [](WorldServer& s, const WorldServer::Call&, WorldServer::Account*,
                                                           Value& reply) {
        Value ads = Value::object({{"url", "http://127.0.0.1:9/ads/dyk.php"},
                                   {"main", Value::object({{"url", "http://127.0.0.1:9/ads/config"}})}});
        reply.set("result", Value::object({{"service", Value::object({{"api", Value::object({{"url", s.url() + "/"}})},
                                                                      {"ads", ads}})},
                                           {"settings", Value::object({{"isCE", "1"}})}}));
        return true;
    });
    platform::base::CapturingTraceSink traces;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.logIn());
    ASSERT_TRUE(app.press(4165, "Arcade"));
    ASSERT_TRUE(app.waitForView(13));
    ASSERT_TRUE(app.framesUntil([&] { return traces.contains("Failed to load Pomarly config"); }, 24 * 10));
    for (int i = 0; i < 24; ++i) app.settledFrame();
    EXPECT_TRUE(app.networkAvailable());
    EXPECT_FALSE(pictured(app));
    EXPECT_EQ(app.place(13)->line(1), "");
    EXPECT_EQ(app.server.ads().hits().size(), 0u);
    ASSERT_TRUE(app.press(4165, "Home"));
    ASSERT_TRUE(app.waitForView(9));
    EXPECT_TRUE(app.networkAvailable());
}

}  // namespace

// --- the room's container events ---------------------------------------------

namespace {

TEST(InWorld, TheServersContainerEventsChangeTheRoomTheHouseShows) {
    namespace rr = testsupport::rooms;
    auto asValue = [](auto record) { return Value(std::static_pointer_cast<platform::base::Object>(record)); };
    WorldApp app;  // the member's room 70 holds two things
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.logIn());
    auto* house = dynamic_cast<standAloneGames::worldViews::House*>(app.place(9));
    ASSERT_TRUE(house);
    ASSERT_TRUE(app.framesUntil([&] { return house->line(2) == "2 things in your room"; }, 24 * 10)) << house->line(2);
    auto rooms = app.model()->getRoomsCollection();

    // A thing comes into the room with the answer of another call; an event
    // about a room the member is not in changes nothing.
    app.server.pushNextReplyEvents(
        "UserService.getInfo",
        {asValue(rr::containerEvent("add", rr::room(71), {asValue(rr::entry(rr::item(5, 1203), {asValue(rr::iso(4, 4))}))})),
         asValue(rr::containerEvent("add", rr::room(70), {asValue(rr::entry(rr::item(3, 1202), {asValue(rr::iso(3, 3))}))}))});
    app.model()->requestEstorePointUpdate();
    ASSERT_TRUE(app.framesUntil([&] { return house->line(2) == "3 things in your room"; }, 24 * 10)) << house->line(2);
    EXPECT_EQ(rooms->size(), 1);

    // Two go out again.
    app.server.pushNextReplyEvents(
        "UserService.getInfo", {asValue(rr::containerEvent("remove", rr::room(70), {asValue(rr::entry(rr::item(1, 1200))),
                                                                                      asValue(rr::entry(rr::item(3, 1202)))}))});
    app.model()->requestEstorePointUpdate();
    ASSERT_TRUE(app.framesUntil([&] { return house->line(2) == "1 thing in your room"; }, 24 * 10)) << house->line(2);
    EXPECT_EQ(app.server.callsOf("UserService.getInfo"), 2u);
}

}  // namespace

// --- the client in a web page -----------------------------------------------

namespace {

// The page starts the client with the member's token and the view to open:
// the token logs the member in, no start view opens, and the page's view is
// asked for at the page's own asset root. (A page resolves that root,
// "./../subApplications/", against its own address; this build has no page,
// so the view's files are not reached and the view does not finish loading.)
TEST(InWorld, InAPageTheTokenLogsTheMemberInAndThePageNamesTheFirstView) {
    WorldApp app{WorldApp::Options{
        .pageParameters = Value::object({{"userName", "tumlet"}, {"token", "tok"}, {"key", "k1"}, {"initialViewToLoad", "9"}}),
        .web = true}};
    platform::base::CapturingTraceSink traces;
    app.start();
    ASSERT_TRUE(app.framesUntil([&] { return app.model()->userModel->zuzeRodi() == 40; }, 24 * 10));
    EXPECT_TRUE(app.transport()->loggedIn());
    EXPECT_EQ(app.model()->userModel->username(), "tumlet");
    EXPECT_EQ(app.server.callsOf("AccountService.desktopAMFLogin"), 1u) << "the token's log-in";
    EXPECT_EQ(app.server.callsOf("AccountService.login"), 0u) << "no password log-in in a page";
    EXPECT_EQ(app.server.callsOf("AccountService.load"), 1u);
    ASSERT_TRUE(app.framesUntil([&] { return app.server.callsOf("UserService.getFriends") == 1; }, 24 * 10));
    EXPECT_EQ(app.viewStack(), Ids{9});
    EXPECT_FALSE(app.loaded(4273)) << "a page has no start view";
    EXPECT_TRUE(traces.contains("./../subApplications/house/assetmap.json"));
}

}  // namespace
