#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/interfaces/IServiceBase.hpp"
#include "platform/base/Value.hpp"

namespace services::adService::interfaces {

// The world client's advertising: one did-you-know picture ad kept ready,
// the hosting page's ads and videos (in a web page), the ad server's
// configuration and two questions about the member. Results that come
// later arrive as AdEvents on the bus ("AdService_AD_HAS_BEEN_LOADED", …).
class IAdService : public virtual core::interfaces::IServiceBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.adService.interfaces::IAdService";
    using Value = platform::base::Value;

    // The page's ads again ("triggerAdRefresh").
    virtual void refreshExternalAds() = 0;
    virtual void loadInterstitialAd(const std::string& adUnitId = "", const std::string& adTag = "") = 0;
    // A video in the page's pop-up; "VIDEO_COMPLETE" and "HTML_POPUP_CLOSED" follow.
    virtual void launchExternalVideo(const std::string& extAdUrl, int windowType = 5, Value paramObj = nullptr,
                                     const std::string& extAdTag = "") = 0;
    // Asks for the did-you-know ad: "AD_HAS_BEEN_LOADED" follows once the
    // ad is there (at once when it already is).
    virtual void loadDidYouKnowAd() = 0;
    // The did-you-know ad's click parameters; null without an ad or when
    // it has none.
    virtual std::optional<std::vector<std::string>> getAdClickParams() = 0;
    // Frees the did-you-know ad (its picture shows nothing from now on) and
    // loads the next one without telling.
    virtual void destroyDidYouKnowAd() = 0;
    virtual void showPreRoll(const std::string& origin) = 0;
    virtual void destroyAd() = 0;
    virtual void showModalVideo(bool adCheckRequested, const std::string& tag = "") = 0;
    virtual void reallyShowModalVideo() = 0;
    virtual bool hasAdBlockerEnabled() = 0;
    virtual bool isUserOptedOut() = 0;
    // The ad configuration's "fcConfig"; null while there is none.
    virtual Value getFloatyClickyConfig() = 0;
};

}  // namespace services::adService::interfaces
