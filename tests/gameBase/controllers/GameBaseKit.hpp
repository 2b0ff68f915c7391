/*
 * Builds a small working game base for a test and takes it down again. SetUp fills the core with
 * services, points the transport at the started server and puts the access point on top; a test
 * then drives controllers and reads the results from the server's call list, the recorded
 * completions and the page clicks. Time moves by a manual clock, so a test has to wait through the
 * helpers here before it checks a network result. Several settings are process-wide, so a derived
 * fixture calls this SetUp first and this TearDown last.
 */
#pragma once
// A game base's neighbourhood for controller tests: a core with its event
// bus, the real transport service against a loopback world server, a fake
// device and statistics service, the access point, the reward data and the
// stand-alone flag.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Core.hpp"
#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/communication/TransportHTTPHelper.hpp"
#include "gameBase/config/GameFrameworkConfig.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/events/SendZuzerodiResultEvent.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/testing/ManualClock.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"
#include "services/statisticsService/IStatisticsService.hpp"
#include "services/transportHTTPService/ServiceUtilityAccessor.hpp"
#include "services/transportHTTPService/TransportHTTPService.hpp"
#include "services/transportHTTPService/controller/ServiceLinks.hpp"
#include "services/transportHTTPService/proxies/AMFServerProxy.hpp"
#include "services/transportHTTPService/serviceObject/TransportAMFServiceObject.hpp"
#include "gameBase/communication/ClientVersionToken.hpp"
#include "support/FakeDeviceDataService.hpp"
#include "support/TempDir.hpp"
#include "support/worldServer/WorldServer.hpp"
#include "utilities/pObjectLibrary/PObjectLibrary.hpp"

namespace gamebasekit {

// Takes the statistics service's place in the core and keeps what it is told, so a test can check
// which pages were reported without anything being sent.
class RecordingStatistics : public serviceBase::ServiceBase,
                            public virtual services::statisticsService::IStatisticsService {
public:
    RecordingStatistics() : ServiceBase("com.pomarly.tests.statistics::RecordingStatistics") {}
    // Pages are kept in call order with repeats, so a page reported twice shows up as two entries.
    void trackPomarlyPageClick(const std::string& page) override { pages.push_back(page); }
    std::vector<std::string> pages;
};

// The access point with its game-state caller made here.
class AccessPoint : public gameBase::ServiceAggregation {
public:
    using ServiceAggregation::ServiceAggregation;
    // Does nothing if a helper exists, so a second call keeps the first one. The helper receives
    // this object's address and must not be used once the access point is gone.
    void makeHelper() {
        if (!_transportHTTPHelper)
            _transportHTTPHelper = std::make_shared<gameBase::communication::TransportHTTPHelper>(_amfServiceObject, this);
    }
};

// googletest makes a new fixture object for each test, so these members start fresh. They are
// destroyed in reverse order, which lets the clock, declared first, outlive the services and the
// server.
struct GameBaseWorld : ::testing::Test {
    platform::testing::ManualClock clock;
    platform::display::Stage stage{1280, 800};
    std::shared_ptr<platform::display::Sprite> root = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<services::eventDispatcherService::EventDispatcherService> bus =
        std::make_shared<services::eventDispatcherService::EventDispatcherService>();
    std::shared_ptr<testsupport::FakeDeviceDataService> device = std::make_shared<testsupport::FakeDeviceDataService>();
    std::shared_ptr<RecordingStatistics> stats = std::make_shared<RecordingStatistics>();
    std::shared_ptr<services::transportHTTPService::TransportHTTPService> transport;
    std::shared_ptr<utilities::pObjectLibrary::PObjectLibrary> library;
    worldserver::WorldServer server;
    std::shared_ptr<AccessPoint> access;
    std::shared_ptr<gameBase::rewardData::RewardData> reward = std::make_shared<gameBase::rewardData::RewardData>();
    std::shared_ptr<gameBase::config::GameFrameworkConfig> config =
        std::make_shared<gameBase::config::GameFrameworkConfig>();
    std::shared_ptr<platform::display::Sprite> screens = std::make_shared<platform::display::Sprite>();
    testsupport::TempDir keyDir;
    std::vector<std::string> completes;  // "<success>:<message>"
    // The cast is unchecked: whatever is dispatched as "COMPLETE" has to be a
    // SendZuzerodiResultEvent. A success with the text "Zuzerodi sent!" is recorded as
    // "true:Zuzerodi sent!".
    platform::events::Listener onComplete{[this](platform::events::Event& e) {
        auto& r = static_cast<gameBase::events::SendZuzerodiResultEvent&>(e);
        completes.push_back(std::string(r.success() ? "true:" : "false:") + r.additionalMessage());
    }};

    void SetUp() override {
        stage.addChild(root);
        root->addChild(screens);
        core->setParentLoader(root.get());
        core->setVersionNumber("1.0.1");
        core->services["EventDispatcherService"] = bus;
        services::transportHTTPService::ServiceUtilityAccessor::registerSlots();
        utilities::pObjectLibrary::PObjectLibrary::registerPackage();
        library = std::make_shared<utilities::pObjectLibrary::PObjectLibrary>();
        worldserver::WorldServer::registerAliases();
        auto& links = services::transportHTTPService::controller::ServiceLinks::instance();
        // The links object is shared by the whole process and this function captures the fixture,
        // so TearDown has to reset it before the fixture dies. Reading the flag at call time lets
        // a test go offline midway.
        links.isNetworkAvailable = [this] { return device->network; };
        device->standalone = true;
        device->setBaseProperties(core.get(), "DeviceDataService", 1);
        core->services["DeviceDataService"] = device;
        stats->setBaseProperties(core.get(), "StatisticsService", 2);
        core->services["StatisticsService"] = stats;

        // Two accounts, so that a test can switch from one to the other and see which of them was
        // credited.
        server.addAccount({7, "tumlet", "pw", "tok", 0});
        server.addAccount({8, "bramble", "pw2", "tok2", 0});
        // Started before its url is handed to the transport further down.
        server.start();
        transport = std::make_shared<services::transportHTTPService::TransportHTTPService>();
        core->services["TransportHTTPService"] = transport;
        transport->setBaseProperties(core.get(), "TransportHTTPService", 5);
        // The callback is empty because nothing here waits for readiness; SetUp carries on
        // directly with coreInit and init.
        transport->setReadyCallBack(core::interfaces::ReadyCallback([](const std::string&) {}));
        transport->coreInit();
        transport->init();
        transport->setApiDomain(server.url());

        // No client-version key unless a test writes one.
        gameBase::communication::ClientVersionToken::setKeyFilePathForTests(keyDir.str() + "/client-token.key");
        // A static flag that would leak into later tests, hence its reset in TearDown.
        gameBase::config::GameFrameworkConfig::setStandAloneMode(true);
        // Built once the services are in the core. The helper is made right after, before the
        // reward data and the configuration are set.
        access = std::make_shared<AccessPoint>(core.get(), nullptr, "vozizid-oru", 1025, "1.0.0", "/vozizid-oru/1025/");
        access->makeHelper();
        // With 0.005 a score of 1000 earns 1000 * 0.005 = 5, while a score of 100 comes to 0.5,
        // less than one whole unit.
        reward->setZuzerodiRatio(0.005);
        access->setRewardData(reward);
        access->setGameFrameworkConfig(config);
        gameBase::dispatcher::Dispatcher::getInstance()->addEventListener("COMPLETE", onComplete);
    }
    // The dispatcher goes first, so that an event sent during the remaining steps can't reach the
    // listener that captures this fixture. The steps after it put back static settings, stop the
    // server and end the access point.
    void TearDown() override {
        gameBase::dispatcher::Dispatcher::cleanup();
        gameBase::config::GameFrameworkConfig::setStandAloneMode(false);
        gameBase::communication::ClientVersionToken::setKeyFilePathForTests(std::nullopt);
        server.stop();
        services::transportHTTPService::controller::ServiceLinks::resetForTests();
        // The session is static too: left in place, a log-in made by one test would still count in
        // the next.
        services::transportHTTPService::serviceObject::TransportAMFServiceObject::CURRENT_SESSION = nullptr;
        access->destroy();
    }
    // Moves the manual clock on until the condition holds. The result has to be checked, since a
    // wait can end without it.
    bool waitFor(const std::function<bool()>& pred) { return clock.runUntil(pred); }
    // Waits until the wire is quiet, every completion has come in and the
    // server has carried out every call it got, those the client gave up on
    // (a time-out) too.
    void settle() {
        // Three steps in this order: quiet on the client, then the server's handled count catching
        // up with its call count, then quiet again, because a call the server has just finished
        // may still bring an answer. These are EXPECTs, so a failure is reported and the test goes
        // on.
        EXPECT_TRUE(clock.settle(true)) << "work handed to other threads never came back";
        EXPECT_TRUE(waitFor([&] { return server.handledCount() == server.callCount(); }))
            << "the server never finished a call";
        EXPECT_TRUE(clock.settle(true)) << "work handed to other threads never came back";
    }
    void logIn(const std::string& user, const std::string& password) {
        transport->performLogin(user, password, std::nullopt, false);
        // A failed ASSERT leaves this function but not the test that called it. The settle
        // afterwards makes sure the log-in's own traffic is over before the test counts calls.
        ASSERT_TRUE(waitFor([&] { return transport->loggedIn(); }));
        settle();
    }
    size_t callsOf(const std::string& method) const {
        size_t n = 0;
        // The comparison yields 0 or 1 and is added up, so the count covers exact "Service.method"
        // names since the server's list began, log-ins made by the fixture included.
        for (const auto& m : server.methods()) n += m == method;
        return n;
    }
    // Art for a screen: a clip with nothing on it.
    static platform::display::DisplayObjectPtr emptyArt() { return std::make_shared<platform::display::MovieClip>(); }
};

}  // namespace gamebasekit
