/*
 * Sets up the package's shared state and creates its loader objects. registerPackage makes the
 * class and the accessor's pointers known to the class registry, and init then copies what the
 * loaders need from the core: path prefix, application domain and statistics prefix. Both factory
 * methods hand the new object a plain pointer to this service, so the service has to outlive the
 * objects' use of it.
 */
#include "services/assetLoaderService/AssetLoaderService.hpp"

#include "platform/display/MovieClip.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "services/assetLoaderService/AssetLoaderObject.hpp"
#include "services/assetLoaderService/FileLoaderObject.hpp"
#include "services/assetLoaderService/ServiceUtilityAccessor.hpp"
#include "services/assetLoaderService/Statistics.hpp"

namespace services::assetLoaderService {

namespace reflect = platform::reflect;
namespace display = platform::display;

// Pairs each name with the address of a static pointer, so the registry can reach the pointer
// itself. The pointers may still be null when read, which is why AssetLoaderObject tests them
// before use.
void ServiceUtilityAccessor::registerSlots() {
    reflect::ClassRegistry::instance().registerAccessor(
        {QUALIFIED_NAME,
         {reflect::slot<localStorageService::interfaces::ILocalStorageService>("LOCAL_STORAGE_SERVICE",
                                                                              &LOCAL_STORAGE_SERVICE),
          reflect::slot<interfaces::IAssetLoaderService>("ASSET_LOADER_SERVICE", &ASSET_LOADER_SERVICE),
          reflect::slot<deviceDataService::IDeviceDataService>("DEVICE_DATA_SERVICE", &DEVICE_DATA_SERVICE),
          reflect::slot<statisticsService::IStatisticsService>("STATISTICS_SERVICE", &STATISTICS_SERVICE),
          reflect::slot<utilities::mobileLayoutUtility::IMobileLayoutUtility>("MOBILE_LAYOUT_UTILITY",
                                                                              &MOBILE_LAYOUT_UTILITY),
          reflect::slot<utilities::parserUtility::IParserUtility>("PARSER_UTILITY", &PARSER_UTILITY),
          reflect::slot<registryService::interfaces::IRegistryService>("REGISTRY_SERVICE", &REGISTRY_SERVICE)}});
}

// Clears all seven pointers, since statics would otherwise carry services from one test into the
// next.
void ServiceUtilityAccessor::resetForTests() {
    LOCAL_STORAGE_SERVICE = nullptr;
    ASSET_LOADER_SERVICE = nullptr;
    DEVICE_DATA_SERVICE = nullptr;
    STATISTICS_SERVICE = nullptr;
    MOBILE_LAYOUT_UTILITY = nullptr;
    PARSER_UTILITY = nullptr;
    REGISTRY_SERVICE = nullptr;
}

void AssetLoaderService::registerPackage() {
    ServiceUtilityAccessor::registerSlots();
    reflect::ClassRegistry::instance().registerClass(reflect::classInfo<AssetLoaderService>(
        {serviceBase::ServiceBase::QUALIFIED_NAME}, {interfaces::IAssetLoaderService::QUALIFIED_NAME}));
}

AssetLoaderService::AssetLoaderService() : ServiceBase(QUALIFIED_NAME) { setVersion(VERSION); }

AssetLoaderService::~AssetLoaderService() = default;

void AssetLoaderService::init() {
    // Each use of the core allows for null; without one the base URL is empty and the loader
    // context keeps its default domain.
    auto* core = coreRef();
    assetDeliveryBaseURL_ = core ? core->PATH_PREFIX() : std::string();
    if (core && core->context()) context_.applicationDomain = core->context()->applicationDomain;
    Statistics::setStatsPrefix(statsPrefix());
    ServiceBase::init();
}

platform::net::IHttpClient& AssetLoaderService::httpClient() {
    // The process-wide client is fetched on first use, so one set through setHttpClient beforehand
    // is kept.
    if (!http_) http_ = platform::net::HttpClient::shared();
    return *http_;
}

interfaces::IFileLoaderObjectPtr AssetLoaderService::createFileLoaderObject(const std::string& fullFileName) {
    return std::make_shared<FileLoaderObject>(this, coreRef(), serviceName(), fullFileName);
}

interfaces::IAssetLoaderObjectPtr AssetLoaderService::createAssetLoaderObject(uint32_t viewId,
                                                                              platform::xml::XmlNode entry) {
    // Shared ownership matters here: the group locks a weak reference to itself in its event
    // handlers, which yields null for an object not held by a shared pointer.
    return std::make_shared<AssetLoaderObject>(this, coreRef(), serviceName(), viewId, entry);
}

bool AssetLoaderService::stopSoundAssets(const platform::library::Loader* library, const std::string& containerName) {
    if (!library) return false;
    auto root = std::dynamic_pointer_cast<display::MovieClip>(library->content());
    if (!root) return false;
    auto container = std::dynamic_pointer_cast<display::DisplayObjectContainer>(root->getChildByName(containerName));
    // One child of any kind is enough for a true result, even if none of them is a clip that can
    // be stopped. A missing library, root or container gives false.
    if (!container || container->numChildren() == 0) return false;
    for (auto& child : container->children())
        if (auto clip = std::dynamic_pointer_cast<display::MovieClip>(child)) clip->gotoAndStop(1);
    return true;
}

}  // namespace services::assetLoaderService
