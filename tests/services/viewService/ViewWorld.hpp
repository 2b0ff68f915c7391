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
#include "services/viewService/events/ViewEvent.hpp"
#include "services/viewService/events/ViewScreenBlockerEvent.hpp"
#include "services/viewService/views/View.hpp"
#include "services/viewService/views/ViewManager.hpp"
#include "support/EventBus.hpp"
#include "DialogueRecorder.hpp"
#include "FakeTransport.hpp"
#include "Probes.hpp"
#include "support/FakeDeviceDataService.hpp"
#include "support/SeededRegistry.hpp"
#include "support/TempDir.hpp"
#include "utilities/parserUtility/ParserUtility.hpp"
#include "utilities/pObjectLibrary/PObjectLibrary.hpp"

namespace viewtest {

namespace vs = services::viewService;
using platform::base::Value;
using ScreenPoint = services::deviceDataService::ScreenPoint;
using Keys = services::registryService::constant::SettingConstants::Keys;

class RecordingStatistics : public serviceBase::ServiceBase,
                            public virtual services::statisticsService::IStatisticsService {
public:
    RecordingStatistics() : ServiceBase("com.pomarly.tests.views::RecordingStatistics") {}
    void trackPomarlyPageClick(const std::string& page) override { pages.push_back(page); }
    std::vector<std::string> pages;
};

// The device data stand-in with a settable letterbox width.
class ViewDevice : public testsupport::FakeDeviceDataService {
public:
    // Read on each call, so a test can change letterbox while the service runs.
    int portraitLetterboxSize() override { return letterbox; }
    int letterbox = 0;
};

// Members are destroyed in reverse order, so the listeners and the service pointer go before the
// core, the temporary folder and the clock. Keep new members that depend on these below them.
struct ViewWorld : ::testing::Test {
    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink traces;
    testsupport::TempDir app;
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<ViewDevice> device = std::make_shared<ViewDevice>();
    std::shared_ptr<testsupport::SeededRegistry> registry = std::make_shared<testsupport::SeededRegistry>();
    std::shared_ptr<RecordingStatistics> statistics = std::make_shared<RecordingStatistics>();
    std::shared_ptr<utilities::parserUtility::ParserUtility> parser =
        std::make_shared<utilities::parserUtility::ParserUtility>();
    std::shared_ptr<utilities::pObjectLibrary::PObjectLibrary> objects =
        std::make_shared<utilities::pObjectLibrary::PObjectLibrary>();
    std::shared_ptr<services::assetLoaderService::AssetLoaderService> assets =
        std::make_shared<services::assetLoaderService::AssetLoaderService>();
    std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
    std::shared_ptr<DialogueRecorder> dialogues = std::make_shared<DialogueRecorder>();
    std::shared_ptr<vs::ViewService> service;
    // The service's events, as "<type> <affected id> <group>".
    std::vector<std::string> viewEvents;
    // A screen blocker event is recorded as its type alone, a view event as three parts, and
    // countEvents() needs the matching form.
    platform::events::Listener onViewEvent{[this](platform::events::Event& e) {
        if (auto* v = dynamic_cast<vs::events::ViewEvent*>(&e))
            viewEvents.push_back(v->eventIdentifier() + " " + std::to_string(v->affectedViewID()) + " " +
                                 v->affectedViewType());
        else if (auto* b = dynamic_cast<vs::events::ViewScreenBlockerEvent*>(&e))
            viewEvents.push_back(b->eventIdentifier());
    }};
    std::vector<std::string> reports;
    int ready = 0;
    // The cast is unchecked, so this listener may be added only for events that are
    // ReportErrorEvents. The severity comes first in the line, which lets hasReportStarting()
    // search by severity.
    platform::events::Listener onReport{[this](platform::events::Event& e) {
        auto& r = static_cast<base::ReportErrorEvent&>(e);
        reports.push_back(r.severity() + " " + r.errorMessage());
    }};

    void SetUp() override {
        platform::sound::RecordingAudio::install();
        // File access resolves against the temporary folder from here on. This and the package
        // registrations come before the first coreInit(), so no service starts without them.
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
        core->utilities["PObjectLibrary"] = objects;
        core->services["TransportHTTPService"] = transport;
        // Each started service gets its core, name and number before coreInit(). The registry,
        // statistics and the two utilities are only placed in the core's maps here.
        transport->setBaseProperties(core.get(), "TransportHTTPService", 3);
        transport->coreInit();
        device->setBaseProperties(core.get(), "DeviceDataService", 0);
        device->coreInit();
        core->services["SystemDialogueService"] = dialogues;
        dialogues->setBaseProperties(core.get(), "SystemDialogueService", 4);
        dialogues->coreInit();
        registry->set(Keys::VERSION, "1.0.7");
        // Device and web assets share one root, the folder that writeDescriptor() and probeEntry()
        // write to, so the same test files serve both kinds of client.
        registry->set(Keys::DEVICE_ASSETS, "./subApplications/");
        registry->set(Keys::WEB_ASSETS, "./subApplications/");
        // Added before the asset loader starts, so errors from its start-up are recorded too.
        base::Report::addEventListener(base::ReportErrorEvent::TYPE_ERROR, onReport);
        assets->setBaseProperties(core.get(), "AssetLoaderService", 1);
        assets->coreInit();
        assets->init();
    }
    void TearDown() override {
        // The listener list belongs to the class, not to this fixture. Left in place, onReport
        // would be called with a pointer to a destroyed test.
        base::Report::removeEventListener(base::ReportErrorEvent::TYPE_ERROR, onReport);
        // These pointers are static and outlive the fixture; cleared, they cannot lead the next
        // test to this one's services.
        vs::ServiceUtilityAccessor::PARSER_UTILITY = nullptr;
        vs::ServiceUtilityAccessor::P_OBJECT_LIBRARY = nullptr;
        vs::ServiceUtilityAccessor::ASSET_LOADER_SERVICE = nullptr;
        vs::ServiceUtilityAccessor::DEVICE_DATA_SERVICE = nullptr;
        vs::ServiceUtilityAccessor::VIEW_SERVICE = nullptr;
        vs::ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE = nullptr;
        vs::ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE = nullptr;
    }

    void write(const std::string& name, const std::string& content) {
        // A failed ASSERT leaves only this function. The test is marked as failed, but its caller
        // carries on.
        ASSERT_TRUE(platform::fs::writeFile(app.path() / name, std::string_view(content)));
    }
    // Call this before startService(), which loads the descriptor. An empty string gives a valid
    // root without entries.
    void writeDescriptor(const std::string& entries) {
        write("subApplications/subApplications.xml", "<subApplications>" + entries + "</subApplications>");
    }

    // Makes the view service, starts it and lets its descriptor load.
    void startService(vs::ViewService::PapiFactory papi = nullptr) {
        // Web client tests pass RecordingPapi::factory() here.
        service = std::make_shared<vs::ViewService>(std::move(papi));
        core->services["ViewService"] = service;
        service->setBaseProperties(core.get(), "ViewService", 2,
                                   core::interfaces::ReadyCallback([this](const std::string&) { ++ready; }));
        service->coreInit();
        // Added between coreInit() and init(), so events raised while the descriptor loads are
        // caught, but those raised inside coreInit() are not.
        for (const char* type : {vs::events::ViewEvent::VIEW_LOADED_EVENT, vs::events::ViewEvent::VIEW_UNLOADED_EVENT,
                                 vs::events::ViewEvent::USER_BUSY_START, vs::events::ViewEvent::USER_BUSY_END,
                                 vs::events::ViewScreenBlockerEvent::BLOCKER_ADDED,
                                 vs::events::ViewScreenBlockerEvent::BLOCKER_REMOVED})
            service->addEventListener(type, onViewEvent);
        service->init();
        // Stops at the ready callback or at a severity 1 report, so a failed start does not wait
        // for a callback that will not come. A test that needs a started service has to check
        // ready itself. A severity 1 report left from before also ends the wait at once.
        clock.runUntil([this] { return ready > 0 || hasReportStarting("SEV_1_ERROR"); });
    }

    // A view entry with its probe: the class compiled in under the name the
    // device looks for (also named as mainClass) and an empty asset map.
    std::string probeEntry(int id, const std::string& name, const std::string& attributes = "") {
        // For id 3 and "probe-a" the class is registered under a name ending in "probeA::ProbeA",
        // while the entry's mainClass ends in "probeA.ProbeA". The returned text still has to go
        // through writeDescriptor().
        Probe::registerClass(name);
        write("subApplications/" + name + "/assetmap.json", R"({"AssetMap": {"Skin": []}})");
        return "<subApplication id=\"" + std::to_string(id) + "\" name=\"" + name + "\" mainClass=\"" +
               Probe::lookupNameOf(name) + "\" " + attributes + "/>";
    }

    // The core says every start-up stage has ended.
    void allContentLoaded() { core->dispatchEvent(std::make_shared<platform::events::Event>("ALL_CORE_CONTENT_LOADED_EVENT")); }

    // Runs the loop until the view with the id has its sub-application.
    bool waitForView(int id) {
        // Finding the view is not enough, because its sub-application may arrive later; both are
        // needed before the wait ends.
        return clock.runUntil([&] {
            auto v = service->findLoadedView(id);
            return v && v->subAppRef();
        });
    }
    // Lets every completion of the work handed to other threads (files,
    // decoding, HTTP) come in.
    void settle() { EXPECT_TRUE(clock.settle(true)) << "work handed to other threads never came back"; }

    // Compares whole lines, so the type, id and group must all match.
    int countEvents(const std::string& e) const { return int(std::count(viewEvents.begin(), viewEvents.end(), e)); }
    // This and independentIds() go through service, which is null until startService() has run.
    std::vector<int> mainIds() const { return service->viewManager->getLoadedViewIds(); }
    std::vector<int> independentIds() const { return service->independantViewManager->getLoadedViewIds(); }

    // Needs the full line, severity included; use hasReportStarting() when the message varies.
    bool hasReport(const std::string& report) const {
        return std::find(reports.begin(), reports.end(), report) != reports.end();
    }
    bool hasReportStarting(const std::string& prefix) const {
        // Searching backwards from position 0 can match only at the start of the line. An empty
        // prefix matches any report, so it tells whether there is one at all.
        return std::any_of(reports.begin(), reports.end(), [&](const std::string& r) { return r.rfind(prefix, 0) == 0; });
    }
    // Counts repeats, for errors that must be reported an exact number of times.
    int countReports(const std::string& report) const {
        return int(std::count(reports.begin(), reports.end(), report));
    }
};

}  // namespace viewtest
