#pragma once
// The ad service as the in-world start-up leaves it: the world model kit
// (event bus, device or web stand-in, local storage, transport against the
// loopback world server, catalogue, model service), seeded settings that
// point the ad addresses at the world server's ad routes, the parser, the
// real asset loader and the real view service with plain views (9 the
// house, 4166, 4177 the shop, 4273, 4301 the ad-blocker warning), and the
// ad service last; all on the manual clock. A recording page bridge stands
// for the hosting page where a test installs it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/PageBridge.hpp"
#include "platform/base/Trace.hpp"
#include "support/AdRoutes.hpp"
#include "support/DialogueWorld.hpp"
#include "support/SeededRegistry.hpp"
#include "support/TempDir.hpp"
#include "support/WorldModelKit.hpp"

namespace services::adService {
class AdService;
}
namespace services::assetLoaderService {
class AssetLoaderService;
}
namespace services::viewService {
class ViewService;
}
namespace utilities::parserUtility {
class ParserUtility;
}

namespace testsupport {

// A hosting page that records every page function called ("name arg arg")
// and keeps the callbacks offered to it.
class RecordingPage : public platform::app::IPageBridge {
public:
    platform::base::Value call(const std::string& function, const std::vector<platform::base::Value>& args) override;
    void addCallback(const std::string& name, platform::base::Function callback) override;
    // The page calls one of the offered functions; false when none is
    // offered under that name.
    bool callBack(const std::string& name);
    bool offers(const std::string& name) const { return callbacks.count(name) > 0; }

    std::vector<std::string> calls;
    std::vector<std::vector<platform::base::Value>> arguments;
    std::map<std::string, platform::base::Function> callbacks;
};

class AdWorld {
public:
    struct Options {
        bool device = true;
    };
    AdWorld();
    explicit AdWorld(Options options);
    ~AdWorld();
    AdWorld(const AdWorld&) = delete;
    AdWorld& operator=(const AdWorld&) = delete;

    // Starts every service, the ad service last, then sends the core's
    // "ALL_CORE_CONTENT_LOADED_EVENT" unless told not to.
    bool start(bool allContentLoaded = true);
    // The member "tumlet" logs in; true once the account load (and so the
    // configuration) has been applied.
    bool logIn();
    bool logOut();
    // Real I/O and posted completions until pred holds.
    bool waitFor(const std::function<bool()>& pred, double ms = platform::testing::ManualClock::GUARD_MS) {
        return kit.waitFor(pred, ms);
    }
    // Every completion of the work handed to other threads (HTTP, SQL,
    // files) has come in.
    void settle() { kit.settle(); }

    std::string url(const std::string& path) const { return kit.server.url() + path; }
    AdRoutes& ads() { return kit.server.ads(); }
    // The answer of the worked example, its picture at /ads/img/<picture>.
    std::string workedAnswer(const std::string& picture = "dyk.png") const;
    // Installs the recording page for the test's life.
    RecordingPage& installPage();
    // Opens a plain view in the independent stack and waits until its
    // sub-application is in place.
    bool loadIndependentView(int id);
    // The view is loaded and its sub-application placed.
    bool isViewLoaded(int id) const;

    // The ad service's events as "<identifier>" or, for AD_HAS_BEEN_LOADED,
    // "AD_HAS_BEEN_LOADED bitmap" / "AD_HAS_BEEN_LOADED none".
    std::vector<std::string> adEvents;
    std::vector<platform::base::Value> adTargets;
    int countEvents(const std::string& e) const;
    bool hasReport(const std::string& report) const;
    bool hasReportStarting(const std::string& prefix) const;

    platform::base::CapturingTraceSink traces;
    InWorldArt art;  // the view service's background
    WorldModelKit kit;
    TempDir app;
    worldserver::WorldServer::Account account = tumlet();
    std::shared_ptr<SeededRegistry> registry;
    std::shared_ptr<utilities::parserUtility::ParserUtility> parser;
    std::shared_ptr<services::assetLoaderService::AssetLoaderService> assets;
    std::shared_ptr<services::viewService::ViewService> views;
    std::shared_ptr<services::adService::AdService> ad;
    std::shared_ptr<RecordingPage> page;

private:
    static worldserver::WorldServer::Account tumlet();
    static WorldModelKit::Options kitOptions(const Options& o);
    void writeViews();
    bool bring(const std::shared_ptr<core::interfaces::IBase>& content, const std::string& name, int id);
    platform::events::Listener adListener_;
    std::vector<std::string> listenedIds_;
};

}  // namespace testsupport
