#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Value.hpp"

namespace services::adService::interfaces {

// What the ad service does on one platform: the device's controller or the
// web page's. The service hands every call to its one controller.
class IAdController {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.adService.interfaces::IAdController";
    using Value = platform::base::Value;
    virtual ~IAdController() = default;

    virtual void refreshExternalAds() = 0;
    virtual void loadInterstitialAd(const std::string& adUnitId = "", const std::string& adTag = "") = 0;
    virtual void launchExternalVideo(const std::string& extAdUrl, int windowType = 5, Value paramObj = nullptr,
                                     const std::string& extAdTag = "") = 0;
    virtual void loadDidYouKnowAd() = 0;
    virtual Value getFloatyClickyConfig() = 0;
    virtual std::optional<std::vector<std::string>> getAdClickParams() = 0;
    virtual void destroyDidYouKnowAd() = 0;
    // The ad server's addresses from the settings ("" when unset).
    virtual std::string getAdsUrl() = 0;
    virtual std::string getDYKAdsUrl() = 0;
    // The platform's zone as decimal text ("" in the base).
    virtual std::string getZone() = 0;
    // The member's ad targeting text: configuration, locale, start date.
    virtual std::string getBString() = 0;
    virtual std::string getUserName() = 0;
    virtual std::string getAccountData() = 0;
    virtual void showPreRoll(const std::string& origin) = 0;
    virtual void loadInternalAd() = 0;
    virtual void destroyAd() = 0;
    virtual void showModalVideo(bool adCheckRequested, const std::string& tag = "") = 0;
    virtual void reallyShowModalVideo() = 0;
    virtual bool hasAdBlockerEnabled() = 0;
    virtual bool isUserOptedOut() = 0;
    // The address as this platform takes it (see AdControllerBase).
    virtual std::string ensureProtocolsMatch(const std::string& url) = 0;
};

}  // namespace services::adService::interfaces
