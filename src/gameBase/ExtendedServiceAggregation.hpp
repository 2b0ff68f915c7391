#pragma once
#include <memory>
#include <string>

#include "gameBase/ServiceAggregation.hpp"

namespace services::modelService::interfaces {
class IModelService;
}
namespace services::registryService::interfaces {
class IRegistryService;
}
namespace services::systemDialogueService::interfaces {
class ISystemDialogueService;
}
namespace services::viewService::interfaces {
class IViewService;
}

namespace gameBase {

// The access point of a game inside the world client: the same door as the
// plain one, but the game-state questions go to the world server ("load",
// "sync", "unload"), ZuzeRodi earned without network go to the member's
// offline balance, and the view questions go to the view service.
class ExtendedServiceAggregation : public ServiceAggregation {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.gameBase::ExtendedServiceAggregation";
    static constexpr int ARCADE_VIEW_ID = 13;
    static constexpr const char* LEARN_MORE_PATH = "/announcements/gameplay-issues-with-newer-games/";
    static constexpr const char* DEVICE_ALERT =
        "This game requires hardware acceleration, which is currently off on this device. Issues may appear while "
        "playing.";
    static constexpr const char* BROWSER_ALERT =
        "This game requires hardware acceleration, which is currently off in this browser. Issues may appear while "
        "playing.";

    ExtendedServiceAggregation(core::interfaces::ICore* coreRef, AssetGroupPtr assetObject,
                               std::string subApplicationName, int subApplicationId, std::string subApplicationVersion,
                               std::string statsPrefix);
    ~ExtendedServiceAggregation() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // The factory the world client hands to GameBase::setInWorldAccessPointFactory.
    static std::shared_ptr<ServiceAggregation> make(core::interfaces::ICore* coreRef, AssetGroupPtr assetObject,
                                                    const std::string& subApplicationName, int subApplicationId,
                                                    const std::string& subApplicationVersion,
                                                    const std::string& statsPrefix);

    platform::base::Value pGameState() const override;
    bool isCE() const override;
    void makeInitAMFCall(AMFCallback successCallBack, AMFCallback errorCallback) override;
    void submitStatsToArcade(AMFCallback successCallBack, AMFCallback errorCallback) override;
    void sync(AMFCallback successCallBack, AMFCallback errorCallback) override;
    void setZuzeRodiRatioFromServer(const services::transportHTTPService::AMFResponsePtr& response) override;
    void setBonusZuzerodi(const services::transportHTTPService::AMFResponsePtr& response) override;
    bool isBestScoreFromServer(const services::transportHTTPService::AMFResponsePtr& response) override;
    bool checkIsDirectWMode() const override;
    platform::xml::XmlNode getSubAppItemXMLByViewID(int viewId) const override;
    void exitSubApplication() override;
    void centerView() override;
    void dispatchViewEventUserBusyStart() override;
    void dispatchViewEventUserBusyEnd() override;
    void handleGPUAccelerationState(bool isEnabled) override;
    void destroy() override;

    // The game-state caller of this access point (load, sync, unload).
    const std::shared_ptr<communication::TransportHTTPHelper>& inWorldTransportHelper() const {
        return _inWorldTransportHTTPHelper;
    }

private:
    // Books the game's ZuzeRodi on the member's offline balance; false
    // without a world model.
    bool bookOffline();
    void onUnloadFailed(const services::transportHTTPService::AMFResponsePtr& reply,
                        services::transportHTTPService::interfaces::CallFailure how, AMFCallback successCallBack,
                        AMFCallback errorCallback);

    std::shared_ptr<services::modelService::interfaces::IModelService> _modelService;
    std::shared_ptr<services::registryService::interfaces::IRegistryService> _registryService;
    std::shared_ptr<services::systemDialogueService::interfaces::ISystemDialogueService> _systemDialogueService;
    std::shared_ptr<services::viewService::interfaces::IViewService> _viewService;
    std::shared_ptr<communication::TransportHTTPHelper> _inWorldTransportHTTPHelper;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace gameBase
