/*
 * Finds the framework services once, at construction, and keeps them for the whole game to reach
 * through one current object. The constructor asks the core for each service, then builds on the
 * answers: the transport yields the AMF object for the game-state helper, and the device data
 * yields the size of the game area. A static raw pointer marks the current object without owning
 * it, so its maker must keep it alive. Without a core the services stay null and the size is 0 by
 * 0, so users of the accessors have to test what they get.
 */
#include "gameBase/ServiceAggregation.hpp"

#include "platform/base/Trace.hpp"

#include <algorithm>

#include "core/interfaces/ICore.hpp"
#include "gameBase/communication/TransportHTTPHelper.hpp"
#include "platform/base/Error.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderService.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "services/fontService/IFontService.hpp"
#include "services/soundService/ISoundService.hpp"
#include "services/statisticsService/IStatisticsService.hpp"
#include "services/styleService/interfaces/IStyleService.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"

namespace gameBase {

ServiceAggregation* ServiceAggregation::_instance = nullptr;

ServiceAggregation::ServiceAggregation(core::interfaces::ICore* core, AssetGroupPtr assetObject,
                                       std::string subApplicationName, int subApplicationId,
                                       std::string subApplicationVersion, std::string statsPrefix)
    : coreRef(core),
      _subApplicationName(std::move(subApplicationName)),
      _subApplicationId(subApplicationId),
      _subApplicationVersion(std::move(subApplicationVersion)),
      _statsPrefix(std::move(statsPrefix)),
      _assetObject(std::move(assetObject)) {
    // A later object takes over as the current one without destroying the earlier, whose
    // destructor then leaves this pointer alone.
    _instance = this;
    // The document is kept in a member beside its root node, so the entry's source lasts as long
    // as this object.
    _gameBaseViewDocument = platform::xml::XmlDocument::parse(R"(<subApplication id="0" name="game-base"/>)");
    if (_gameBaseViewDocument) gameBaseViewXML = _gameBaseViewDocument->root();

    if (coreRef) {
        _assetLoaderService =
            coreRef->getInstanceByInterface<services::assetLoaderService::interfaces::IAssetLoaderService>();
        _soundService = coreRef->getInstanceByInterface<services::soundService::ISoundService>();
        _styleService = coreRef->getInstanceByInterface<services::styleService::IStyleService>();
        _deviceDataService = coreRef->getInstanceByInterface<services::deviceDataService::IDeviceDataService>();
        _fontService = coreRef->getInstanceByInterface<services::fontService::IFontService>();
        _staticticsService = coreRef->getInstanceByInterface<services::statisticsService::IStatisticsService>();
        _transportHTTPService =
            coreRef->getInstanceByInterface<services::transportHTTPService::interfaces::ITransportHTTPService>();
    }
    // Has to follow the transport lookup and precede the helper, which receives this object in its
    // constructor. Without a transport the helper is still made, with null.
    if (_transportHTTPService) _amfServiceObject = _transportHTTPService->amfServiceObject();
    // The game-state calls, made before the reward data and the configuration exist.
    _transportHTTPHelper = std::make_shared<communication::TransportHTTPHelper>(_amfServiceObject, this);

    // The game area's size, worked out once: the screen on a device, the
    // fixed content size elsewhere, the longer side as the width in landscape.
    std::optional<services::deviceDataService::ScreenPoint> size;
    // Without device data this value has no effect, because both sides are 0 then.
    bool landscape = true;
    if (_deviceDataService) {
        size = _deviceDataService->isDevice() ? _deviceDataService->screenResolution()
                                              : _deviceDataService->fixedContentSize();
        landscape = _deviceDataService->isLandscapeOrientation();
    }
    // The reported order of the sides does not matter: 768 by 1024 gives width 1024 and height 768
    // in landscape, width 768 and height 1024 in portrait.
    int a = size ? size->x : 0, b = size ? size->y : 0;
    _width = landscape ? std::max(a, b) : std::min(a, b);
    _height = landscape ? std::min(a, b) : std::max(a, b);
    _screenSize = {0, 0, double(_width), double(_height)};
}

ServiceAggregation::~ServiceAggregation() {
    // Only the current object may clear the pointer; an older one going away must not unset its
    // successor.
    if (_instance == this) _instance = nullptr;
}

ServiceAggregation* ServiceAggregation::getInstance() {
    // The trace does not stop the call, so the caller still receives null.
    if (!_instance) platform::base::trace(INSTANTIATE_ME_FIRST);
    return _instance;
}

bool ServiceAggregation::hasInstance() { return _instance != nullptr; }

bool ServiceAggregation::loggedIn() const { return _transportHTTPService && _transportHTTPService->loggedIn(); }

platform::base::Value ServiceAggregation::pGameState() const { return nullptr; }

// The success callback gets null and has finished before this returns, so whatever it uses must be
// ready before the call. The error callback is not used.
void ServiceAggregation::makeInitAMFCall(AMFCallback successCallBack, AMFCallback) { successCallBack(nullptr); }

void ServiceAggregation::submitStatsToArcade(AMFCallback successCallBack, AMFCallback) { successCallBack(nullptr); }

void ServiceAggregation::sync(AMFCallback, AMFCallback) {}

void ServiceAggregation::setZuzeRodiRatioFromServer(const services::transportHTTPService::AMFResponsePtr&) {}

void ServiceAggregation::setBonusZuzerodi(const services::transportHTTPService::AMFResponsePtr&) {}

// With no server to compare against, the answer is true whatever the response holds, null
// included.
bool ServiceAggregation::isBestScoreFromServer(const services::transportHTTPService::AMFResponsePtr&) { return true; }

platform::xml::XmlNode ServiceAggregation::getSubAppItemXMLByViewID(int) const { return gameBaseViewXML; }

void ServiceAggregation::exitSubApplication() {
    // Does nothing until setEventDispatcher has supplied a dispatcher.
    if (_eventDispatcher)
        _eventDispatcher->dispatchEvent(std::make_shared<platform::events::Event>("GameBaseEvent.GO_TO_MOCKUP_ARCADE"));
}

platform::base::Value ServiceAggregation::getAsset(const std::string& assetName, const std::string& linkageName) const {
    if (!_assetObject) return nullptr;
    // An empty linkage name is passed on as no name at all, not as an empty one.
    return _assetObject->getAsset(assetName, linkageName.empty() ? std::nullopt : std::optional(linkageName));
}

platform::library::ClassPtr ServiceAggregation::getAssetClass(const std::string& assetName,
                                                              const std::string& linkageName) const {
    if (!_assetObject) return nullptr;
    return _assetObject->getAssetClass(assetName, linkageName.empty() ? std::nullopt : std::optional(linkageName));
}

// A second call changes nothing. Afterwards getAsset and getAssetClass return null, as do the
// accessors of the released services, while loggedIn() still works because the transport is kept.
// The reward data, configuration and game base assets also stay.
void ServiceAggregation::destroy() {
    if (_instance == this) _instance = nullptr;
    _assetObject.reset();
    _assetLoaderService.reset();
    _deviceDataService.reset();
    _fontService.reset();
    _soundService.reset();
    _styleService.reset();
    _staticticsService.reset();
}

}  // namespace gameBase
