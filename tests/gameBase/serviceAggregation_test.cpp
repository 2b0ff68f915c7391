/*
 * Checks the access point that hands a game its identity, its services and its screen size. It is
 * built on a core that holds the services, and the newest one built can be reached through a
 * static look-up until an access point is destroyed. Several answers are fixed, and of the server
 * calls some reply at once with null while sync stays silent. Size and orientation are worked out
 * from the device data and then kept. Leaving the game is an event on a dispatcher that has to be
 * handed in beforehand.
 */
#include <gtest/gtest.h>

#include "gameBase/ServiceAggregation.hpp"
#include "platform/base/Error.hpp"
#include "platform/base/Trace.hpp"
#include "support/GameBaseWorld.hpp"

using gameBase::ServiceAggregation;
using services::transportHTTPService::AMFResponsePtr;

TEST(ServiceAggregation, TheSingletonLivesFromConstructionToDestroy) {
    // Without a current access point the look-up says so and gives none.
    auto expectNone = [] {
        // The sink lives just for this call, so a message from an earlier look-up cannot satisfy
        // the check.
        platform::base::CapturingTraceSink sink;
        EXPECT_EQ(ServiceAggregation::getInstance(), nullptr);
        EXPECT_TRUE(sink.contains("ServiceAggregation.getInstance(): instantiate me first."));
    };
    expectNone();
    testsupport::GameBaseWorld world;
    auto& first = world.makeAccess();
    EXPECT_EQ(ServiceAggregation::getInstance(), &first);
    ServiceAggregation second(world.core.get(), nullptr, "other", 2, "1", "/other/2/");
    EXPECT_EQ(ServiceAggregation::getInstance(), &second);  // the newest is current
    second.destroy();
    // The first access point has not been destroyed, yet it does not become current again.
    expectNone();  // destroy of either clears the current one
    auto& third = world.makeAccess();
    EXPECT_EQ(ServiceAggregation::getInstance(), &third);
    third.destroy();
    expectNone();
}

TEST(ServiceAggregation, IdentityServicesAndFixedAnswers) {
    testsupport::GameBaseWorld world;
    auto& access = world.makeAccess();
    EXPECT_EQ(access.subApplicationName(), "vozizid-oru");
    EXPECT_EQ(access.subApplicationId(), 1025);
    EXPECT_EQ(access.subApplicationVersion(), "1.0.0");
    EXPECT_EQ(access.statsPrefix(), "/vozizid-oru/1025/");
    EXPECT_EQ(access.deviceDataService(), world.device.get());
    EXPECT_EQ(access.fontService(), world.fonts.get());
    EXPECT_EQ(access.transportHTTPService(), nullptr);  // not started here
    EXPECT_FALSE(access.loggedIn());
    EXPECT_TRUE(access.isCE());
    EXPECT_TRUE(access.checkIsDirectWMode());
    EXPECT_TRUE(access.pGameState().isNull());
    EXPECT_EQ(access.rewardData(), nullptr);
    EXPECT_EQ(access.gameFrameworkConfig(), nullptr);
    EXPECT_EQ(access.gameBaseAssets(), nullptr);
    EXPECT_TRUE(access.isBestScoreFromServer(nullptr));

    // The view id does not select anything: two unrelated ids lead to the same entry.
    for (int view : {4289, 1}) {
        auto entry = access.getSubAppItemXMLByViewID(view);
        ASSERT_TRUE(entry) << view;
        EXPECT_EQ(entry.name(), "subApplication");
        EXPECT_EQ(entry.attribute("id"), "0");
        EXPECT_EQ(entry.attribute("name"), "game-base");
    }

    // The load and end-of-play questions answer null inside the call; sync never answers.
    std::vector<std::string> calls;
    auto record = [&calls](const char* what) {
        // Marks a reply with "+" and a null one with "0", so the list shows which callback ran and
        // what it was given.
        return [&calls, what](const AMFResponsePtr& reply) { calls.push_back(std::string(what) + (reply ? "+" : "0")); };
    };
    access.makeInitAMFCall(record("load ok"), record("load error"));
    // Compared straight after the call, without running a clock, so the success callback must have
    // run inside it. A null reply still counts as success.
    EXPECT_EQ(calls, std::vector<std::string>{"load ok0"});
    access.submitStatsToArcade(record("stats ok"), record("stats error"));
    access.sync(record("sync ok"), record("sync error"));
    // The sync call added neither of its two callbacks, so code waiting for one would never go on.
    EXPECT_EQ(calls, (std::vector<std::string>{"load ok0", "stats ok0"}));
}

TEST(ServiceAggregation, TheGameAreaIsMeasuredOnceByOrientation) {
    struct Case {
        int w, h;
        bool device, landscape;
        int width, height;
    };
    testsupport::GameBaseWorld world;
    // On a device the orientation decides which side is the width: 1024x768 in portrait becomes
    // 768x1024, and 768x1024 in landscape becomes 1024x768. The last case is no device and keeps
    // 800x600 as given.
    for (auto c : {Case{1024, 768, true, true, 1024, 768}, Case{1024, 768, true, false, 768, 1024},
                   Case{768, 1024, true, true, 1024, 768}, Case{800, 600, false, true, 800, 600}}) {
        // The device data has to be set before the access point is made, since later changes no
        // longer reach it.
        world.device->screen = services::deviceDataService::ScreenPoint{c.w, c.h};
        world.device->device = c.device;
        world.device->landscape = c.landscape;
        auto& access = world.makeAccess();
        EXPECT_EQ(access.width(), c.width) << c.w << "x" << c.h;
        EXPECT_EQ(access.height(), c.height) << c.w << "x" << c.h;
        EXPECT_EQ(access.isLandscapeOrientation(), c.width > c.height);
        EXPECT_EQ(access.screenSize(), (platform::display::Rectangle{0, 0, double(c.width), double(c.height)}));
        EXPECT_EQ(access.viewPort(), access.screenSize());
        world.device->screen = services::deviceDataService::ScreenPoint{300, 200};
        // The new 300x200 screen is ignored because the size was already measured. A changed
        // screen takes a new access point, as the next round of the loop makes.
        EXPECT_EQ(access.width(), c.width);  // later resizes change nothing
    }
}

TEST(ServiceAggregation, ExitSendsOnTheHandedInDispatcherOnly) {
    testsupport::GameBaseWorld world;
    auto& access = world.makeAccess();
    access.exitSubApplication();  // nothing handed in: nothing happens
    auto dispatcher = std::make_shared<platform::events::EventDispatcher>();
    int heard = 0;
    platform::events::Listener count = [&heard](platform::events::Event&) { ++heard; };
    // The event is matched by its literal text, so renaming it in the game base breaks the
    // arcade's listener as well as this test.
    dispatcher->addEventListener("GameBaseEvent.GO_TO_MOCKUP_ARCADE", count);
    access.setEventDispatcher(dispatcher);
    access.exitSubApplication();
    EXPECT_EQ(heard, 1);
    // The listener writes to a local counter by reference, so it is taken off before that counter
    // goes out of scope.
    dispatcher->removeEventListener("GameBaseEvent.GO_TO_MOCKUP_ARCADE", count);
}
