#pragma once
#include "services/adService/controllers/AdControllerBase.hpp"

namespace services::adService::controllers {

// The ad controller of a web page: the page's ads follow the shop view,
// pre-roll and modal videos run through page functions whose callbacks
// become AdEvents, and the ad-blocker warning is shown to free and alumni
// members.
class AdControllerWeb : public AdControllerBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.adService.controllers::AdControllerWeb";
    static constexpr int POMARLY_SHOP_VIEW_ID = 4177;
    static constexpr const char* PRE_ROLL_REFUSED =
        "showPreRoll() The user has opted out of ads or the page bridge is not available";

    explicit AdControllerWeb(AdService* service);
    ~AdControllerWeb() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    void showPreRoll(const std::string& origin) override;
    bool hasAdBlockerEnabled() override;
    bool isUserOptedOut() override;
    std::string getZone() override;
    void showModalVideo(bool adCheckRequested, const std::string& tag = "") override;
    void reallyShowModalVideo() override;

private:
    void onViewEvent(platform::events::Event& event);
    void withdrawModalCallbacks();
    void endModalVideo(const char* eventIdentifier);

    platform::events::Listener viewListener_;
};

}  // namespace services::adService::controllers
