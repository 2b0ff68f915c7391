#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "services/adService/interfaces/IAdController.hpp"
#include "services/modelService/abstract/Subscriptions.hpp"
#include "services/modelService/interfaces/Records.hpp"

namespace services::adService {
class AdService;
}

namespace services::adService::controllers {

class AdPoolController;

// What both ad controllers share. From the core's
// "ALL_CORE_CONTENT_LOADED_EVENT" on it follows the member's configuration
// ("ModelService_CONFIG_READY", for good); each configuration reads the
// video settings again, makes a fresh did-you-know pool (the old one is
// released) and, while no ad configuration has been read, asks the ad
// server for it. Did-you-know requests before the first configuration wait
// as one request. Page calls go to the hosting page, where there is one.
//
// Addresses: a device never turns https into http unless the deployment
// setting "service.ads.allowPlainHttp" is "1"; off a device http becomes
// https. Texts that go into an ad request or a page call refuse control
// characters (a severity-4 report, nothing sent).
class AdControllerBase : public platform::events::EventDispatcher, public virtual interfaces::IAdController {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.adService.controllers::AdControllerBase";
    static constexpr const char* LOCALE = "us_en";

    explicit AdControllerBase(AdService* service);
    ~AdControllerBase() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    void refreshExternalAds() override;
    void loadInterstitialAd(const std::string& adUnitId = "", const std::string& adTag = "") override;
    void launchExternalVideo(const std::string& extAdUrl, int windowType = 5, Value paramObj = nullptr,
                             const std::string& extAdTag = "") override;
    void loadDidYouKnowAd() override;
    Value getFloatyClickyConfig() override;
    std::optional<std::vector<std::string>> getAdClickParams() override;
    void destroyDidYouKnowAd() override;
    std::string getAdsUrl() override;
    std::string getDYKAdsUrl() override;
    std::string getZone() override { return ""; }
    std::string getBString() override;
    std::string getUserName() override;
    std::string getAccountData() override { return getBString(); }
    void showPreRoll(const std::string&) override {}
    void loadInternalAd() override;
    void destroyAd() override {}
    void showModalVideo(bool, const std::string& = "") override {}
    void reallyShowModalVideo() override {}
    bool hasAdBlockerEnabled() override { return false; }
    bool isUserOptedOut() override { return false; }
    std::string ensureProtocolsMatch(const std::string& url) override;

    // Takes the model service's configuration and starts again (below).
    void onPConfigReady();
    // Reads the video settings and makes a fresh did-you-know pool.
    virtual void init();
    // The ad configuration request.
    void getPomarlyAdConfig();
    void loadExternalAd();
    void openExternalAd(const std::string& zone);
    // The page-ad address: ads address, account data and zone.
    std::string pageAdUrl();

    // State, for the service's callers and tests.
    const std::shared_ptr<modelService::records::IPConfig>& configuration() const { return config_; }
    const Value& adConfiguration() const { return adConfiguration_; }
    const std::shared_ptr<AdPoolController>& poolController() const { return pool_; }
    bool postponedRequestToLoadAd() const { return _postponedRequestToLoadAd; }
    const std::string& adUnitID() const { return _adUnitID; }
    const std::string& adTag() const { return _adTag; }

    // False, with a severity-4 report, when a text bound for the ad server
    // or the page holds a control character.
    static bool acceptableRequestText(const std::string& text, const std::string& what);

protected:
    AdService* service() const { return service_; }
    bool onDevice() const;
    // Calls a page function, when a page hosts the client.
    Value callPage(const std::string& function, const std::vector<Value>& args = {});
    // Offers the page a function under that name, kept until replaced; an
    // empty action withdraws the name. Nothing without a page.
    void registerPageCallback(const std::string& name, std::function<void()> action);
    // A page callback that raises that AdEvent.
    void raiseOnPageCallback(const std::string& name, const std::string& eventIdentifier);

    AdService* service_;  // the owner; not owned
    std::shared_ptr<modelService::records::IPConfig> config_;
    std::string _adUnitID;
    std::string _adTag;
    std::shared_ptr<AdPoolController> pool_;
    bool _postponedRequestToLoadAd = false;
    Value adConfiguration_ = nullptr;
    modelService::abstract::Subscriptions subscriptions_;

private:
    void onAllCoreContentLoaded(platform::events::Event&);
    void getPConfigFromModelService();
    void onConfigReady(platform::events::Event&);
    void onPoolAdLoaded(platform::events::Event&);
    void replacePool();

    std::set<uint64_t> configRequests_;
    std::set<std::string> pageCallbacks_;
    platform::events::Listener allLoadedListener_, configListener_, poolListener_;
};

}  // namespace services::adService::controllers
