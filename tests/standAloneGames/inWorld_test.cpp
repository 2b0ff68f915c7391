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
    app.settledFrame();
    EXPECT_TRUE(app.matchesFrame("standAloneGames/golden/inWorld/start_view.png"));
}

}  // namespace
