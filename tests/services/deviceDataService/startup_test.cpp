/*
 * Boots a full service list against a loopback HTTP server that first refuses connections and
 * later accepts them. The listeners write each stage of the start and each network change into one
 * log, so their relative order can be compared. A manual clock drives the waiting, which is why
 * nothing is logged until the test runs it.
 */
#include <gtest/gtest.h>

#include "core/coreBootstrap/Bootstrap.hpp"
#include "platform/base/Trace.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/deviceDataService/DeviceDataService.hpp"
#include "services/deviceDataService/DeviceDataServiceEvent.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"
#include "support/FakeContent.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/LoopbackRegistry.hpp"

using core::coreBootstrap::Bootstrap;
using core::coreBootstrap::classDefinition;
using core::coreBootstrap::ClassDefinition;
using services::deviceDataService::DeviceDataService;
using services::deviceDataService::IDeviceDataService;
using platform::events::Event;
using platform::events::Listener;

// The start-up waits in stage 0 for the first reachability answer, even
// a refusal; the later change of the network comes as an event.
TEST(DeviceDataStartUp, StageZeroEndsOnTheFirstAnswerAndTheChangeFollows) {
    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink traces;
    testsupport::LoopbackHttpServer server;
    server.get("/", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    server.start(0);
    // The server starts once just to have an address to install, then stops so that the first
    // check is refused. The later start must answer at this same address.
    testsupport::LoopbackRegistry::install(server.url("/"));
    server.stop();  // refuse for now

    std::vector<std::vector<ClassDefinition>> lists = {
        {classDefinition<services::eventDispatcherService::EventDispatcherService>(),
         classDefinition<DeviceDataService>()},
        {classDefinition<testsupport::InstantService<1>>()},
        {},
        {},
        {}};
    auto boot = std::make_shared<Bootstrap>(nullptr, nullptr, "1.0.1", "app.id", lists, std::vector<ClassDefinition>{},
                                            std::vector<ClassDefinition>{});
    std::vector<std::string> log;
    boot->addEventListener("complete", Listener([&](Event&) { log.push_back("complete"); }));
    auto deviceData = boot->core->getInstanceByInterface<IDeviceDataService>();
    ASSERT_TRUE(deviceData);
    // Attached before the clock runs, so the first answer can't be missed. The entry records the
    // state the service holds when the event arrives.
    deviceData->addEventListener(services::deviceDataService::DeviceDataServiceEvent::NETWORK_STATUS_CHANGE,
                                 Listener([&](Event&) {
                                     log.push_back(deviceData->isNetworkAvailable() ? "online" : "offline");
                                 }));
    EXPECT_EQ(boot->progressCount(), 1);  // utilities only: stage 0 waits
    EXPECT_TRUE(log.empty());

    // The wait ends on a non-empty log, so both entries must arrive before the condition is
    // checked again.
    ASSERT_TRUE(clock.runUntil([&] { return !log.empty(); }));
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "offline"}));
    EXPECT_EQ(boot->progressCount(), 7);

    server.start();
    clock.advance(10000);
    ASSERT_TRUE(clock.runUntil([&] { return log.size() == 3; }));
    EXPECT_EQ(log.back(), "online");
    EXPECT_TRUE(deviceData->isNetworkAvailable());
    server.stop();
}
