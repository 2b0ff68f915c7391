/*
 * Publishes the ad service to the class registry and forwards ad calls to a controller that init
 * picks for the platform. registerPackage exposes the static pointers of ServiceUtilityAccessor by
 * name; init reads one of them, the device data service, so that pointer has to be filled before
 * init for the mobile controller to be chosen. Events go the other way: dispatchAdEvent wraps them
 * and sends them to the bus through ServiceBase.
 */
#include "services/adService/AdService.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "services/adService/ServiceUtilityAccessor.hpp"
#include "services/adService/controllers/AdControllerMobile.hpp"
#include "services/adService/controllers/AdControllerWeb.hpp"
#include "services/adService/events/AdEvent.hpp"

namespace services::adService {

namespace reflect = platform::reflect;
using platform::base::Value;

// Each typed slot ties a name to the address of a static pointer, so the names here must stay in
// step with whoever looks them up. CORE is listed without an address and is set directly by init.
void ServiceUtilityAccessor::registerSlots() {
    reflect::ClassRegistry::instance().registerAccessor(
        {QUALIFIED_NAME,
         {reflect::untypedSlot("CORE"),
          reflect::slot<assetLoaderService::interfaces::IAssetLoaderService>("ASSET_LOADER_SERVICE",
                                                                            &ASSET_LOADER_SERVICE),
          reflect::slot<deviceDataService::IDeviceDataService>("DEVICE_DATA_SERVICE", &DEVICE_DATA_SERVICE),
          reflect::slot<modelService::interfaces::IModelService>("MODEL_SERVICE", &MODEL_SERVICE),
          reflect::slot<viewService::interfaces::IViewService>("VIEW_SERVICE", &VIEW_SERVICE),
          reflect::slot<transportHTTPService::interfaces::ITransportHTTPService>("TRANSPORT_HTTP_SERVICE",
                                                                                 &TRANSPORT_HTTP_SERVICE),
          reflect::slot<registryService::interfaces::IRegistryService>("REGISTRY_SERVICE", &REGISTRY_SERVICE),
          reflect::slot<statisticsService::IStatisticsService>("STATISTICS_SERVICE", &STATISTICS_SERVICE)}});
}

// The pointers are static and outlive any one service, so without this a test could see those of
// the test before. The slot registration stays.
void ServiceUtilityAccessor::resetForTests() {
    CORE = nullptr;
    ASSET_LOADER_SERVICE = nullptr;
    DEVICE_DATA_SERVICE = nullptr;
    MODEL_SERVICE = nullptr;
    VIEW_SERVICE = nullptr;
    TRANSPORT_HTTP_SERVICE = nullptr;
    REGISTRY_SERVICE = nullptr;
    STATISTICS_SERVICE = nullptr;
}

void AdService::registerPackage() {
    ServiceUtilityAccessor::registerSlots();
    reflect::ClassRegistry::instance().registerClass(reflect::classInfo<AdService>(
        {serviceBase::ServiceBase::QUALIFIED_NAME}, {interfaces::IAdService::QUALIFIED_NAME}));
}

AdService::AdService() : ServiceBase(QUALIFIED_NAME) {}

AdService::~AdService() = default;

void AdService::init() {
    // Set before the controller is made, so that it is in place while the controller's constructor
    // runs.
    ServiceUtilityAccessor::CORE = coreRef();
    // A second init keeps the controller and its state, but the ready callback below runs again.
    if (!controller_) {
        auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
        // A missing device service counts as not being a device and gives the web controller; the
        // choice is not made again later.
        if (device && device->isDevice())
            controller_ = std::make_shared<controllers::AdControllerMobile>(this);
        else
            controller_ = std::make_shared<controllers::AdControllerWeb>(this);
    }
    // Comes last so that ad calls made from the ready callback already find a controller.
    ServiceBase::init();
}

platform::net::IHttpClient& AdService::httpClient() {
    // Taken on first use and then kept, so later calls give the same client.
    if (!http_) http_ = platform::net::HttpClient::shared();
    return *http_;
}

void AdService::dispatchAdEvent(const std::string& identifier, Value vornTarget) {
    dispatchEvent(std::make_shared<events::AdEvent>(coreRef(), serviceName(), identifier, std::move(vornTarget)));
}

// Before init there is no controller: the calls do nothing and the
// questions answer no.
void AdService::refreshExternalAds() {
    if (controller_) controller_->refreshExternalAds();
}
void AdService::loadInterstitialAd(const std::string& adUnitId, const std::string& adTag) {
    if (controller_) controller_->loadInterstitialAd(adUnitId, adTag);
}
void AdService::launchExternalVideo(const std::string& extAdUrl, int windowType, Value paramObj,
                                    const std::string& extAdTag) {
    if (controller_) controller_->launchExternalVideo(extAdUrl, windowType, std::move(paramObj), extAdTag);
}
void AdService::loadDidYouKnowAd() {
    if (controller_) controller_->loadDidYouKnowAd();
}
std::optional<std::vector<std::string>> AdService::getAdClickParams() {
    // nullopt can thus mean no controller yet or a controller without parameters; the caller
    // cannot tell which.
    return controller_ ? controller_->getAdClickParams() : std::nullopt;
}
void AdService::destroyDidYouKnowAd() {
    if (controller_) controller_->destroyDidYouKnowAd();
}
void AdService::showPreRoll(const std::string& origin) {
    if (controller_) controller_->showPreRoll(origin);
}
void AdService::destroyAd() {
    if (controller_) controller_->destroyAd();
}
void AdService::showModalVideo(bool adCheckRequested, const std::string& tag) {
    if (controller_) controller_->showModalVideo(adCheckRequested, tag);
}
void AdService::reallyShowModalVideo() {
    if (controller_) controller_->reallyShowModalVideo();
}
bool AdService::hasAdBlockerEnabled() { return controller_ && controller_->hasAdBlockerEnabled(); }
bool AdService::isUserOptedOut() { return controller_ && controller_->isUserOptedOut(); }
// Value(nullptr) is written out so that both branches have the type Value.
Value AdService::getFloatyClickyConfig() { return controller_ ? controller_->getFloatyClickyConfig() : Value(nullptr); }

}  // namespace services::adService
