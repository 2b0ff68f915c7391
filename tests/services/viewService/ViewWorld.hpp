#pragma once
// A view service in a core with an event bus, the real asset loader over a
// temporary application folder (descriptor and asset maps written by the
// test), the parser utility, a device whose facts the test sets, seeded
// settings and a statistics recorder, on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/Report.hpp"
#include "core/Core.hpp"
#include "platform/base/Trace.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/sound/RecordingAudio.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/assetLoaderService/AssetLoaderService.hpp"
#include "services/registryService/constant/SettingConstants.hpp"
#include "services/statisticsService/IStatisticsService.hpp"
#include "services/viewService/ServiceUtilityAccessor.hpp"
#include "services/viewService/ViewService.hpp"
#include "support/EventBus.hpp"
#include "support/FakeDeviceDataService.hpp"
#include "support/SeededRegistry.hpp"
#include "support/TempDir.hpp"
#include "utilities/parserUtility/ParserUtility.hpp"

namespace viewtest {

namespace vs = services::viewService;
using platform::base::Value;
using Keys = services::registryService::constant::SettingConstants::Keys;

class RecordingStatistics : public serviceBase::ServiceBase,
                            public virtual services::statisticsService::IStatisticsService {
public:
    RecordingStatistics() : ServiceBase("com.pomarly.tests.views::RecordingStatistics") {}
    void trackPomarlyPageClick(const std::string& page) override { pages.push_back(page); }
    std::vector<std::string> pages;
};

struct ViewWorld : ::testing::Test {
    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink traces;
    testsupport::TempDir app;
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<testsupport::FakeDeviceDataService> device = std::make_shared<testsupport::FakeDeviceDataService>();
    std::shared_ptr<testsupport::SeededRegistry> registry = std::make_shared<testsupport::SeededRegistry>();
    std::shared_ptr<RecordingStatistics> statistics = std::make_shared<RecordingStatistics>();
    std::shared_ptr<utilities::parserUtility::ParserUtility> parser =
        std::make_shared<utilities::parserUtility::ParserUtility>();
    std::shared_ptr<services::assetLoaderService::AssetLoaderService> assets =
        std::make_shared<services::assetLoaderService::AssetLoaderService>();
    std::shared_ptr<vs::ViewService> service;
    std::vector<std::string> reports;
    int ready = 0;
    platform::events::Listener onReport{[this](platform::events::Event& e) {
        auto& r = static_cast<base::ReportErrorEvent&>(e);
        reports.push_back(r.severity() + " " + r.errorMessage());
    }};

    void SetUp() override {
        platform::sound::RecordingAudio::install();
        platform::fs::setApplicationDirectory(app.path());
        platform::fs::setApplicationStorageDirectory(app.path() / "storage");
        services::assetLoaderService::AssetLoaderService::registerPackage();
        vs::ViewService::registerPackage();
        testsupport::addEventBus(*core);
        core->services["DeviceDataService"] = device;
        core->services["RegistryService"] = registry;
        core->services["StatisticsService"] = statistics;
        core->services["AssetLoaderService"] = assets;
        core->utilities["ParserUtility"] = parser;
        registry->set(Keys::VERSION, "1.0.7");
        registry->set(Keys::DEVICE_ASSETS, "./subApplications/");
        registry->set(Keys::WEB_ASSETS, "./subApplications/");
        base::Report::addEventListener(base::ReportErrorEvent::TYPE_ERROR, onReport);
        assets->setBaseProperties(core.get(), "AssetLoaderService", 1);
        assets->coreInit();
        assets->init();
    }
    void TearDown() override {
        base::Report::removeEventListener(base::ReportErrorEvent::TYPE_ERROR, onReport);
        vs::ServiceUtilityAccessor::PARSER_UTILITY = nullptr;
        vs::ServiceUtilityAccessor::ASSET_LOADER_SERVICE = nullptr;
        vs::ServiceUtilityAccessor::DEVICE_DATA_SERVICE = nullptr;
        vs::ServiceUtilityAccessor::VIEW_SERVICE = nullptr;
    }

    void write(const std::string& name, const std::string& content) {
        ASSERT_TRUE(platform::fs::writeFile(app.path() / name, std::string_view(content)));
    }
    void writeDescriptor(const std::string& entries) {
        write("subApplications/subApplications.xml", "<subApplications>" + entries + "</subApplications>");
    }

    // Makes the view service, starts it and lets its descriptor load.
    void startService(vs::ViewService::PapiFactory papi = nullptr) {
        service = std::make_shared<vs::ViewService>(std::move(papi));
        core->services["ViewService"] = service;
        service->setBaseProperties(core.get(), "ViewService", 2,
                                   core::interfaces::ReadyCallback([this](const std::string&) { ++ready; }));
        service->coreInit();
        service->init();
        clock.runUntil([this] { return ready > 0 || !reports.empty(); }, 2000);
    }

    bool hasReport(const std::string& report) const {
        return std::find(reports.begin(), reports.end(), report) != reports.end();
    }
    int countReports(const std::string& report) const {
        return int(std::count(reports.begin(), reports.end(), report));
    }
};

}  // namespace viewtest
