/*
 * Runs the statistics service on a hand-moved clock and checks which page views, trace lines and
 * error reports come out. The fixture puts the service, a fake device service and an event bus
 * into a core and installs a recording analytics extension, and start() then takes the service
 * through its start-up calls. Tests change the network or extension state around that start and
 * advance the clock to reach heartbeats. The report listener and the analytics extension are set
 * process-wide, so TearDown has to take them out again.
 */
#include <gtest/gtest.h>

#include "base/Report.hpp"
#include "core/Core.hpp"
#include "platform/app/Analytics.hpp"
#include "platform/base/Trace.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"
#include "services/statisticsService/ServiceUtilityAccessor.hpp"
#include "services/statisticsService/StatisticsService.hpp"
#include "services/statisticsService/TrackingEvent.hpp"
#include "support/EventBus.hpp"
#include "support/FakeDeviceDataService.hpp"

using services::statisticsService::Heartbeat;
using services::statisticsService::ServiceUtilityAccessor;
using services::statisticsService::StatisticsService;
using Views = std::vector<std::string>;

// Members are built in this order and destroyed in reverse, so the clock and the trace sink exist
// before the service and outlive it.
struct Statistics : ::testing::Test {
    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink traces;
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<testsupport::FakeDeviceDataService> device = std::make_shared<testsupport::FakeDeviceDataService>();
    std::shared_ptr<StatisticsService> stats = std::make_shared<StatisticsService>();
    std::shared_ptr<platform::app::RecordingAnalyticsExtension> analytics =
        std::make_shared<platform::app::RecordingAnalyticsExtension>();
    std::vector<std::string> reports;
    platform::events::Listener onReport{[this](platform::events::Event& e) {
        auto& r = static_cast<base::ReportErrorEvent&>(e);
        // Severity and text are joined by one space, so a test can compare a whole report with a
        // single string.
        reports.push_back(r.severity() + " " + r.errorMessage());
    }};
    int readySignals = 0;

    // Nothing is started here, so a test can still cut the network or swap the extension before
    // start() sends the first page view.
    void SetUp() override {
        StatisticsService::registerPackage();
        testsupport::addEventBus(*core);
        core->services["DeviceDataService"] = device;
        core->services["StatisticsService"] = stats;
        base::Report::addEventListener(base::ReportErrorEvent::TYPE_ERROR, onReport);
        platform::app::setAnalyticsExtension(analytics);
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture, so it must be off the list before the
        // fixture is destroyed.
        base::Report::removeEventListener(base::ReportErrorEvent::TYPE_ERROR, onReport);
        platform::app::setAnalyticsExtension(nullptr);
    }
    // The order matters: the core and the ready callback are given first, then coreInit(), then
    // init(), which leads to the first page view.
    void start() {
        stats->setBaseProperties(core.get(), "StatisticsService", 9,
                                 core::interfaces::ReadyCallback([this](const std::string&) { ++readySignals; }));
        stats->coreInit();
        stats->init();
    }
};

TEST_F(Statistics, StartSendsInitThenAHeartbeatEveryPeriod) {
    EXPECT_EQ(stats->serviceVersion(), "1.5.0 - Added a Heartbeat to keep a session alive");
    start();
    EXPECT_EQ(ServiceUtilityAccessor::DEVICE_DATA_SERVICE, device.get());
    EXPECT_EQ(readySignals, 1);
    EXPECT_EQ(analytics->propertyIdentifiers, Views{StatisticsService::PROPERTY_IDENTIFIER});
    EXPECT_EQ(analytics->screenViews, Views{"/StatisticsService/init"});
    EXPECT_TRUE(traces.contains("[statisticsService] Google Analytics, reporting page: /StatisticsService/init"));
    // Stops one tick short of the period to show that the heartbeat is not early; the single tick
    // after it makes the heartbeat due.
    clock.advance(Heartbeat::HEARTBEAT_RATE - 1);
    EXPECT_EQ(analytics->screenViews.size(), 1u);
    clock.advance(1);
    EXPECT_EQ(analytics->screenViews, (Views{"/StatisticsService/init", "/heartbeat"}));
    clock.advance(Heartbeat::HEARTBEAT_RATE);
    EXPECT_EQ(analytics->screenViews.size(), 3u);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Statistics, APageViewMovesTheNextHeartbeat) {
    start();
    // The page view comes at 100000, so the next heartbeat moves from HEARTBEAT_RATE to 100000 +
    // HEARTBEAT_RATE.
    clock.advance(100000);
    stats->trackPomarlyPageClick("/vozizid-oru/1025/play");
    clock.advance(Heartbeat::HEARTBEAT_RATE - 1);  // the old due time has passed
    EXPECT_EQ(analytics->screenViews, (Views{"/StatisticsService/init", "/vozizid-oru/1025/play"}));
    clock.advance(1);
    EXPECT_EQ(analytics->screenViews.back(), "/heartbeat");
}

TEST_F(Statistics, OfflineViewsAreReportedAndDroppedAndTheHeartbeatStillTicks) {
    // Set before start(), because the init page view already depends on the network.
    device->network = false;
    start();
    EXPECT_EQ(readySignals, 1);
    EXPECT_TRUE(analytics->screenViews.empty());
    EXPECT_EQ(reports, Views{"SEV_4_ERROR Google Analytics is not supported"});
    stats->trackPomarlyPageClick("/a");
    clock.advance(Heartbeat::HEARTBEAT_RATE);
    // One report each for the init view, for /a and for the one heartbeat that fell due.
    EXPECT_EQ(reports.size(), 3u);
    // The trace line is written even though the view itself is not sent.
    EXPECT_EQ(traces.count("Google Analytics, reporting page: /heartbeat"), 1u);
    device->network = true;
    stats->trackPomarlyPageClick("/b");
    EXPECT_EQ(analytics->screenViews, Views{"/b"});  // nothing earlier is sent later
}

TEST_F(Statistics, UnsupportedOrAbsentAnalyticsSendsNothing) {
    analytics->setSupported(false);
    start();
    clock.advance(2 * Heartbeat::HEARTBEAT_RATE);
    EXPECT_TRUE(analytics->screenViews.empty());
    EXPECT_EQ(reports.size(), 3u);  // init and two heartbeats

    platform::app::setAnalyticsExtension(nullptr);
    // The recorder supports analytics again but is no longer installed, so a view arriving here
    // would mean that the service still used the old extension.
    analytics->setSupported(true);
    stats->trackPomarlyPageClick("/x");
    EXPECT_TRUE(analytics->screenViews.empty());
    EXPECT_EQ(reports.size(), 4u);
}

TEST_F(Statistics, AbsentExtensionMakesNoInstanceAndStartGoesOn) {
    platform::app::setAnalyticsExtension(nullptr);
    start();
    EXPECT_EQ(readySignals, 1);
    EXPECT_TRUE(analytics->propertyIdentifiers.empty());
    // The heartbeat runs without an extension, so a missing one does not stop the rest of the
    // start.
    EXPECT_TRUE(stats->heartbeat()->running());
}

TEST_F(Statistics, ACallBeforeTheStartIsNotSentAndDoesNotFail) {
    // No ready callback is given and init() is never called, which leaves the service only half
    // started.
    stats->setBaseProperties(core.get(), "StatisticsService", 9);
    stats->coreInit();  // the slot may already be filled
    stats->trackPomarlyPageClick("/TransportHTTPService/request-time-out");
    EXPECT_TRUE(traces.contains("Google Analytics, reporting page: /TransportHTTPService/request-time-out"));
    EXPECT_EQ(reports, Views{"SEV_4_ERROR Google Analytics is not supported"});
    EXPECT_TRUE(analytics->screenViews.empty());
}

TEST(TrackingEvent, CarriesItsPage) {
    services::statisticsService::TrackingEvent e(nullptr, "StatisticsService", "PAGE_VIEW", nullptr, std::nullopt, -1,
                                                 false, false, "/p");
    // The cast is unchecked and relies on clone() making a TrackingEvent; a clone of the base type
    // would lose the page.
    auto c = std::static_pointer_cast<services::statisticsService::TrackingEvent>(e.clone());
    EXPECT_EQ(c->page, "/p");
    EXPECT_EQ(c->eventIdentifier(), "PAGE_VIEW");
}
