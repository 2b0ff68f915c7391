#pragma once
#include <memory>
#include <string>

#include "platform/base/Callback.hpp"
#include "platform/base/Object.hpp"
#include "platform/base/Value.hpp"
#include "platform/draw/Geom.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/library/ClassDomain.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "services/transportHTTPService/interfaces/IRequest.hpp"

namespace core::interfaces {
class ICore;
}
namespace services::assetLoaderService::interfaces {
class IAssetLoaderService;
class IAssetLoaderObject;
}  // namespace services::assetLoaderService::interfaces
namespace services::deviceDataService {
class IDeviceDataService;
}
namespace services::fontService {
class IFontService;
}
namespace services::soundService {
class ISoundService;
}
namespace services::styleService {
class IStyleService;
}
namespace services::statisticsService {
class IStatisticsService;
}
namespace services::transportHTTPService::interfaces {
class ITransportHTTPService;
class ITransportAMFServiceObject;
}  // namespace services::transportHTTPService::interfaces
namespace gameBase::rewardData {
class RewardData;
}
namespace gameBase::config {
class GameFrameworkConfig;
}
namespace gameBase::communication {
class TransportHTTPHelper;
}

namespace gameBase {

using AssetGroupPtr = std::shared_ptr<services::assetLoaderService::interfaces::IAssetLoaderObject>;
// The continuation of a game-state question: the server's reply, or null.
using AMFCallback = services::transportHTTPService::interfaces::AMFCallback;

// The game's one door to the framework while a game base lives: the
// services, the game's identity, the size of the game area, the reward
// data, the game configuration and both asset groups. This plain form is
// the stand-alone one: every question that would need the world's server
// or view service is answered here at once, inside the call.
class ServiceAggregation : public platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.gameBase::ServiceAggregation";
    static constexpr const char* INSTANTIATE_ME_FIRST = "ServiceAggregation.getInstance(): instantiate me first.";

    ServiceAggregation(core::interfaces::ICore* coreRef, AssetGroupPtr assetObject, std::string subApplicationName,
                       int subApplicationId, std::string subApplicationVersion, std::string statsPrefix);
    ~ServiceAggregation() override;
    ServiceAggregation(const ServiceAggregation&) = delete;
    ServiceAggregation& operator=(const ServiceAggregation&) = delete;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // The current access point; null, with a trace of INSTANTIATE_ME_FIRST,
    // before one is made or after it is destroyed.
    static ServiceAggregation* getInstance();
    // Whether an access point is current (no trace).
    static bool hasInstance();

    core::interfaces::ICore* coreRef = nullptr;

    const std::string& subApplicationName() const { return _subApplicationName; }
    int subApplicationId() const { return _subApplicationId; }
    const std::string& subApplicationVersion() const { return _subApplicationVersion; }
    const std::string& statsPrefix() const { return _statsPrefix; }

    const std::shared_ptr<rewardData::RewardData>& rewardData() const { return _rewardData; }
    void setRewardData(std::shared_ptr<rewardData::RewardData> r) { _rewardData = std::move(r); }
    const std::shared_ptr<config::GameFrameworkConfig>& gameFrameworkConfig() const { return _gameFrameworkConfig; }
    void setGameFrameworkConfig(std::shared_ptr<config::GameFrameworkConfig> c) { _gameFrameworkConfig = std::move(c); }

    const AssetGroupPtr& assetObject() const { return _assetObject; }
    const AssetGroupPtr& gameBaseAssets() const { return _gameBaseAssets; }
    void setGameBaseAssets(AssetGroupPtr a) { _gameBaseAssets = std::move(a); }

    int width() const { return _width; }
    int height() const { return _height; }
    const platform::draw::Rectangle& screenSize() const { return _screenSize; }
    const platform::draw::Rectangle& viewPort() const { return _screenSize; }
    bool isLandscapeOrientation() const { return _width > _height; }

    services::assetLoaderService::interfaces::IAssetLoaderService* assetLoaderService() const { return _assetLoaderService.get(); }
    services::deviceDataService::IDeviceDataService* deviceDataService() const { return _deviceDataService.get(); }
    services::fontService::IFontService* fontService() const { return _fontService.get(); }
    services::soundService::ISoundService* soundService() const { return _soundService.get(); }
    services::styleService::IStyleService* styleService() const { return _styleService.get(); }
    services::statisticsService::IStatisticsService* statisticsService() const { return _staticticsService.get(); }
    services::transportHTTPService::interfaces::ITransportHTTPService* transportHTTPService() const {
        return _transportHTTPService.get();
    }
    const std::shared_ptr<communication::TransportHTTPHelper>& transportHTTPHelper() const {
        return _transportHTTPHelper;
    }

    // The transport's log-in state at each read; false without a transport.
    bool loggedIn() const;
    // The dispatcher that the stand-alone exitSubApplication sends on.
    void setEventDispatcher(std::shared_ptr<platform::events::EventDispatcher> d) { _eventDispatcher = std::move(d); }
    bool testingAvoidServerCalls() const { return _testingAvoidServerCalls; }
    void setTestingAvoidServerCalls(bool v) { _testingAvoidServerCalls = v; }
    // The game-state record of the server's answers (null here).
    virtual platform::base::Value pGameState() const;
    virtual bool isCE() const { return true; }

    // Game-state questions; here answered at once without a server call.
    virtual void makeInitAMFCall(AMFCallback successCallBack, AMFCallback errorCallback);
    virtual void submitStatsToArcade(AMFCallback successCallBack, AMFCallback errorCallback);
    virtual void sync(AMFCallback successCallBack, AMFCallback errorCallback);
    virtual void setZuzeRodiRatioFromServer(const services::transportHTTPService::AMFResponsePtr& response);
    virtual void setBonusZuzerodi(const services::transportHTTPService::AMFResponsePtr& response);
    virtual bool isBestScoreFromServer(const services::transportHTTPService::AMFResponsePtr& response);
    virtual bool checkIsDirectWMode() const { return true; }
    // The descriptor entry of a view's asset group: here always the fixed
    // entry of the game base's own group ({id: "0", name: "game-base"}).
    virtual platform::xml::XmlNode getSubAppItemXMLByViewID(int viewId) const;
    virtual void exitSubApplication();
    virtual void centerView() {}
    virtual void dispatchViewEventUserBusyStart() {}
    virtual void dispatchViewEventUserBusyEnd() {}
    virtual void handleGPUAccelerationState(bool /*isEnabled*/) {}
    void doPetEmote(const std::string& /*mood*/, double /*time*/) {}
    void loadInterstitialAd() {}

    // The game's own asset group's getAsset / getAssetClass.
    platform::base::Value getAsset(const std::string& assetName, const std::string& linkageName = "") const;
    platform::library::ClassPtr getAssetClass(const std::string& assetName, const std::string& linkageName) const;

    // Stops being the current access point and drops the game's asset
    // group and the services it found (the transport and the game-state
    // caller stay).
    virtual void destroy();

    // The fixed descriptor entry of the game base's own asset group.
    platform::xml::XmlNode gameBaseViewXML;

protected:
    std::string _subApplicationName;
    int _subApplicationId = 0;
    std::string _subApplicationVersion;
    std::string _statsPrefix;
    AssetGroupPtr _assetObject;
    AssetGroupPtr _gameBaseAssets;
    std::shared_ptr<rewardData::RewardData> _rewardData;
    std::shared_ptr<config::GameFrameworkConfig> _gameFrameworkConfig;
    int _width = 0;
    int _height = 0;
    platform::draw::Rectangle _screenSize;
    std::shared_ptr<services::assetLoaderService::interfaces::IAssetLoaderService> _assetLoaderService;
    std::shared_ptr<services::deviceDataService::IDeviceDataService> _deviceDataService;
    std::shared_ptr<services::fontService::IFontService> _fontService;
    std::shared_ptr<services::soundService::ISoundService> _soundService;
    std::shared_ptr<services::styleService::IStyleService> _styleService;
    std::shared_ptr<services::statisticsService::IStatisticsService> _staticticsService;
    std::shared_ptr<services::transportHTTPService::interfaces::ITransportHTTPService> _transportHTTPService;
    std::shared_ptr<services::transportHTTPService::interfaces::ITransportAMFServiceObject> _amfServiceObject;
    std::shared_ptr<communication::TransportHTTPHelper> _transportHTTPHelper;
    std::shared_ptr<platform::events::EventDispatcher> _eventDispatcher;
    bool _testingAvoidServerCalls = false;
    std::unique_ptr<platform::xml::XmlDocument> _gameBaseViewDocument;

private:
    static ServiceAggregation* _instance;
};

}  // namespace gameBase
