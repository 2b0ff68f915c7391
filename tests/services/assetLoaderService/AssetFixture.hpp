/*
 * Wires the real asset loader service to fakes and drives loads to their end in test time. SetUp
 * points the file system at a temporary storage folder and at the shipped data, puts the services
 * into the core, then starts the loader. After that a test creates a load, hangs an EventLog on it
 * and lets the manual clock run until an ending is logged. Reports, page clicks and traces gather
 * in the fixture, so a test can check side effects after the events.
 */
#pragma once
// An asset loader service in a core with an event bus, a device whose facts
// a test sets, settings it seeds, a statistics recorder and the real local
// storage cache in a temporary folder.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Report.hpp"
#include "core/Core.hpp"
#include "platform/base/Trace.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/library/ClassDomain.hpp"
#include "platform/sound/RecordingAudio.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/assetLoaderService/AssetLoaderService.hpp"
#include "services/assetLoaderService/ServiceUtilityAccessor.hpp"
#include "services/assetLoaderService/events/AssetLoaderEvent.hpp"
#include "services/localStorageService/LocalStorageService.hpp"
#include "services/localStorageService/ServiceUtilityAccessor.hpp"
#include "services/registryService/constant/SettingConstants.hpp"
#include "services/statisticsService/IStatisticsService.hpp"
#include "support/EventBus.hpp"
#include "support/FakeDeviceDataService.hpp"
#include "support/SeededRegistry.hpp"
#include "support/TempDir.hpp"

namespace assettest {

namespace als = services::assetLoaderService;
using als::events::AssetLoaderEvent;
using platform::base::Value;
using Keys = services::registryService::constant::SettingConstants::Keys;

class TestDevice : public testsupport::FakeDeviceDataService {
public:
    // Both answers are read from plain fields at the time of the call, so a test can flip them
    // after SetUp, before it creates the load that depends on them.
    bool isDevice() override { return device; }
    bool isLandscapeOrientation() override { return landscape; }
    bool device = true;
    bool landscape = true;
};

using TestRegistry = testsupport::SeededRegistry;

class RecordingStatistics : public serviceBase::ServiceBase,
                            public virtual services::statisticsService::IStatisticsService {
public:
    RecordingStatistics() : ServiceBase("com.pomarly.tests.assets::RecordingStatistics") {}
    // Repeated pages are kept in order of arrival; hasPage asks only whether a page occurs.
    void trackPomarlyPageClick(const std::string& page) override { pages.push_back(page); }
    std::vector<std::string> pages;
};

// The events of one file load or group, by identifier, in order.
struct EventLog {
    std::vector<std::string> ids;
    // The lambda holds this log's address, so a copied log would still write into the first one;
    // pass logs by reference. The cast is unchecked, so listen only for types that are sent as
    // AssetLoaderEvent.
    platform::events::Listener listener{[this](platform::events::Event& e) {
        ids.push_back(static_cast<AssetLoaderEvent&>(e).eventIdentifier());
    }};
    int count(const std::string& id) const { return int(std::count(ids.begin(), ids.end(), id)); }
    template <class T>
    void listen(T& target, std::initializer_list<const char*> types) {
        // The types are remembered so that forget can take off exactly what was added here.
        for (auto* t : types) {
            target.addEventListener(t, listener);
            types_.push_back(t);
        }
    }
    template <class T>
    void forget(T& target) {
        // The list is not emptied, so a log that has served two groups holds eight entries for
        // four types and goes through each type twice.
        for (auto& t : types_) target.removeEventListener(t, listener);
    }

private:
    std::vector<std::string> types_;
};

// Tests and load pick these by index 0 to 3, so a new entry also needs a place in those calls.
inline const char* const FILE_EVENTS[] = {AssetLoaderEvent::ALS_FILE_LOADING_START,
                                          AssetLoaderEvent::ALS_FILE_LOADING_PROGRESS,
                                          AssetLoaderEvent::ALS_FILE_LOADED, AssetLoaderEvent::ALS_FILE_NOT_LOADED};
inline const char* const GROUP_EVENTS[] = {
    AssetLoaderEvent::ALS_ASSET_GROUP_LOADING_PROGRESS, AssetLoaderEvent::ALS_ASSET_FILE_IN_GROUP_NOT_LOADED,
    AssetLoaderEvent::ALS_ASSET_GROUP_LOADED, AssetLoaderEvent::ALS_ASSET_GROUP_NOT_LOADED};

// Members are destroyed in reverse order, so the clock, the trace sink and the temporary folder
// outlast the fixture's references to the core and the services.
struct AssetFixture : ::testing::Test {
    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink traces;
    testsupport::TempDir storage;
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<TestDevice> device = std::make_shared<TestDevice>();
    std::shared_ptr<TestRegistry> registry = std::make_shared<TestRegistry>();
    std::shared_ptr<RecordingStatistics> statistics = std::make_shared<RecordingStatistics>();
    std::shared_ptr<services::localStorageService::LocalStorageService> localStorage =
        std::make_shared<services::localStorageService::LocalStorageService>();
    std::shared_ptr<als::AssetLoaderService> service = std::make_shared<als::AssetLoaderService>();
    std::vector<std::string> reports;
    // Severity and message are joined by one space, as in "SEV_3_ERROR Failed to locate the View
    // name by ID: 0", and hasReport needs that whole text.
    platform::events::Listener onReport{[this](platform::events::Event& e) {
        auto& r = static_cast<base::ReportErrorEvent&>(e);
        reports.push_back(r.severity() + " " + r.errorMessage());
    }};

    void SetUp() override {
        platform::sound::RecordingAudio::install();
        // A new folder for each test keeps a copy saved by one test from answering a load in the
        // next.
        platform::fs::setApplicationStorageDirectory(storage.path() / "storage");
        platform::fs::setApplicationDirectory(TUMLET_DATA_DIR);
        als::AssetLoaderService::registerPackage();
        testsupport::addEventBus(*core);
        core->services["DeviceDataService"] = device;
        core->services["RegistryService"] = registry;
        core->services["StatisticsService"] = statistics;
        core->services["LocalStorageService"] = localStorage;
        core->services["AssetLoaderService"] = service;
        // This is a static raw pointer that owns nothing, so each SetUp has to aim it at the
        // current test's device.
        services::localStorageService::ServiceUtilityAccessor::DEVICE_DATA_SERVICE = device.get();
        registry->set(Keys::VERSION, "1.0.7");
        registry->set(Keys::STANDALONE_GAME_ASSETS, "./subApplications/");
        registry->set(Keys::WEB_ASSETS, "./subApplications/");
        // Listening starts before the service does, so reports made during its start are caught
        // too.
        base::Report::addEventListener(base::ReportErrorEvent::TYPE_ERROR, onReport);
        service->setBaseProperties(core.get(), "AssetLoaderService", 4,
                                   core::interfaces::ReadyCallback([this](const std::string&) { ++ready; }));
        // The other services are already in the core here, so a lookup made during either init
        // step finds them.
        service->coreInit();
        service->init();
    }
    // Report is reached statically and outlives the test, while the listener writes into this
    // fixture; left in place, a later report would touch a destroyed object.
    void TearDown() override { base::Report::removeEventListener(base::ReportErrorEvent::TYPE_ERROR, onReport); }

    bool hasPage(const std::string& page) const {
        return std::find(statistics->pages.begin(), statistics->pages.end(), page) != statistics->pages.end();
    }
    bool hasReport(const std::string& report) const {
        return std::find(reports.begin(), reports.end(), report) != reports.end();
    }
    // Loads one file and waits for its ending.
    std::shared_ptr<als::interfaces::IFileLoaderObject> load(const std::string& location, EventLog& log,
                                                              bool ifStopClips = true) {
        auto file = service->createFileLoaderObject(location);
        // The log is attached before loadFile because a file of unknown type fails inside that
        // call. It stays attached afterwards, so the caller takes it off with forget before the
        // log goes away.
        log.listen(*file, {FILE_EVENTS[0], FILE_EVENTS[1], FILE_EVENTS[2], FILE_EVENTS[3]});
        file->loadFile(ifStopClips);
        // Either ending stops the wait. EXPECT is used since ASSERT cannot return from a function
        // with a result; the file is handed back even when the wait fails.
        EXPECT_TRUE(clock.runUntil([&] {
            return log.count(AssetLoaderEvent::ALS_FILE_LOADED) + log.count(AssetLoaderEvent::ALS_FILE_NOT_LOADED) > 0;
        })) << location;
        return file;
    }

    int ready = 0;
};

}  // namespace assettest
