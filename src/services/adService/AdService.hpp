#pragma once
#include <memory>
#include <string>

#include "platform/net/Http.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "services/adService/interfaces/IAdController.hpp"
#include "services/adService/interfaces/IAdService.hpp"

namespace services::adService {

// The world client's advertising service: every call goes to one ad
// controller, made in init for the platform (AdControllerMobile on a
// device, AdControllerWeb in a page). Ready at once; in-world only.
class AdService : public serviceBase::ServiceBase, public virtual interfaces::IAdService {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.adService::AdService";

    AdService();
    ~AdService() override;

    // Makes the controller (once) and reports ready at once.
    void init() override;
    // Nothing: the controller and its listeners stay for the life of the
    // application.
    void unload() override {}

    void refreshExternalAds() override;
    void loadInterstitialAd(const std::string& adUnitId = "", const std::string& adTag = "") override;
    void launchExternalVideo(const std::string& extAdUrl, int windowType = 5, Value paramObj = nullptr,
                             const std::string& extAdTag = "") override;
    void loadDidYouKnowAd() override;
    std::optional<std::vector<std::string>> getAdClickParams() override;
    void destroyDidYouKnowAd() override;
    void showPreRoll(const std::string& origin) override;
    void destroyAd() override;
    void showModalVideo(bool adCheckRequested, const std::string& tag = "") override;
    void reallyShowModalVideo() override;
    bool hasAdBlockerEnabled() override;
    bool isUserOptedOut() override;
    Value getFloatyClickyConfig() override;

    // Raises an AdEvent on the bus ("AdService_<identifier>").
    void dispatchAdEvent(const std::string& identifier, Value vornTarget = nullptr);

    // The controller made by init; null before.
    interfaces::IAdController* controller() const { return controller_.get(); }
    // The HTTP client of the ad configuration and the impression calls
    // (the process's own unless set before init).
    platform::net::IHttpClient& httpClient();
    void setHttpClient(std::shared_ptr<platform::net::IHttpClient> client) { http_ = std::move(client); }

    // The package's registration: the class and its accessor's slots.
    static void registerPackage();

private:
    std::shared_ptr<interfaces::IAdController> controller_;
    std::shared_ptr<platform::net::IHttpClient> http_;
};

}  // namespace services::adService
