#pragma once
#include <memory>

#include "platform/loop/Timer.hpp"
#include "services/adService/controllers/AdControllerBase.hpp"

namespace services::adService::controllers {

// The ad controller of a device: no hosting page, so interstitials are
// refused and video requests only traced; keeps the ad-frequency timer of
// the member's configuration and starts again when the member logs out.
class AdControllerMobile : public AdControllerBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.adService.controllers::AdControllerMobile";
    static constexpr const char* INTERSTITIAL_REFUSED = "loadInterstitialAd() Mobile ads have been temporarily disabled";

    explicit AdControllerMobile(AdService* service);
    ~AdControllerMobile() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    void init() override;
    void loadInterstitialAd(const std::string& adUnitId = "", const std::string& adTag = "") override;
    void launchExternalVideo(const std::string& extAdUrl, int windowType = 5, Value paramObj = nullptr,
                             const std::string& extAdTag = "") override;
    void showModalVideo(bool adCheckRequested, const std::string& tag = "") override;
    std::string getZone() override;

    // The one-shot ad-frequency timer; null until a configuration asks for
    // one and after a log-out.
    const std::shared_ptr<platform::loop::Timer>& adFrequencyTimer() const { return timer_; }

private:
    void createTimer();
    void dropTimer();
    void listenForLogout();
    void onLogout(platform::events::Event&);
    void onNewMember(platform::events::Event&);

    std::shared_ptr<platform::loop::Timer> timer_;
    bool listeningForLogout_ = false;
    modelService::abstract::Subscriptions memberSubscriptions_;
    platform::events::Listener logoutListener_, newMemberListener_;
};

}  // namespace services::adService::controllers
