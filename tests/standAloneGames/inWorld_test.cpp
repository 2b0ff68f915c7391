// The world client as main.cpp starts it with --in-world: the in-world
// start-up lists, the world's descriptor and places, a world server on
// loopback, the manual clock and the off-screen renderer. Checked through
// what a member and the server see: the server's call log, the database
// row, the bus and the view stacks.
#include <gtest/gtest.h>

#include "services/modelService/ModelService.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"
#include "services/viewService/interfaces/IViewService.hpp"
#include "standAloneGames/worldViews/Places.hpp"
#include "support/WorldApp.hpp"

namespace {

using testsupport::WorldApp;
using Ids = std::vector<int>;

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
}

}  // namespace
