#include "standAloneGames/Packages.hpp"

#include "Registry.hpp"
#include "services/adService/AdService.hpp"
#include "platform/lib/SharedLibrary.hpp"
#include "platform/net/Http.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "platform/sound/MixerAudio.hpp"
#include "services/assetLoaderService/AssetLoaderService.hpp"
#include "services/deviceDataService/DeviceDataService.hpp"
#include "services/errorService/ErrorService.hpp"
#include "services/fontService/FontService.hpp"
#include "services/localStorageService/LocalStorageService.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/notificationService/NotificationService.hpp"
#include "services/registryService/ServiceUtilityAccessor.hpp"
#include "services/soundService/SoundService.hpp"
#include "services/staticDataService/StaticDataService.hpp"
#include "services/statisticsService/StatisticsService.hpp"
#include "services/styleService/StyleService.hpp"
#include "services/systemDialogueService/SystemDialogueService.hpp"
#include "services/transportHTTPService/ServiceUtilityAccessor.hpp"
#include "services/viewService/ViewService.hpp"
#include "standAloneGames/worldViews/WorldPlace.hpp"
#include "subApplications/vozizidOru/VozizidOru.hpp"
#include "utilities/encryptionUtility/EncryptionUtility.hpp"
#include "utilities/iconLoaderUtility/IconLoaderUtility.hpp"
#include "utilities/mobileLayoutUtility/MobileLayoutUtility.hpp"
#include "utilities/pObjectLibrary/PObjectLibrary.hpp"
#include "utilities/stringFormattingUtility/StringFormattingUtility.hpp"

namespace standAloneGames {

namespace {

// The settings record with other server addresses, registered under the
// record's own name in place of the build's.
class LocalServerRegistry : public Registry {
public:
    LocalServerRegistry() : Registry(addresses().apiUrl, addresses().apiUrl, addresses().assetsUrl) {}
    static ServerAddresses& addresses() {
        static ServerAddresses a;
        return a;
    }
};

}  // namespace

void registerPackages(const ServerAddresses& servers) {
    auto& registry = platform::reflect::ClassRegistry::instance();
    if (registry.sealed()) return;
    Registry::registerPackage();
    if (!servers.apiUrl.empty()) {
        ServerAddresses& a = LocalServerRegistry::addresses();
        a = servers;
        if (a.assetsUrl.empty()) a.assetsUrl = a.apiUrl;
        registry.registerClass(platform::reflect::classInfo<LocalServerRegistry>());
    }
    utilities::pObjectLibrary::PObjectLibrary::registerPackage();
    utilities::mobileLayoutUtility::MobileLayoutUtility::registerPackage();
    utilities::stringFormattingUtility::StringFormattingUtility::registerPackage();
    services::fontService::FontService::registerPackage();
    services::localStorageService::LocalStorageService::registerPackage();
    services::deviceDataService::DeviceDataService::registerPackage();
    services::assetLoaderService::AssetLoaderService::registerPackage();
    services::statisticsService::StatisticsService::registerPackage();
    services::styleService::StyleService::registerPackage();
    services::soundService::SoundService::registerPackage();
    // The in-world services: registered, not started by the stand-alone list.
    services::modelService::ModelService::registerPackage();
    services::staticDataService::StaticDataService::registerPackage();
    services::notificationService::NotificationService::registerPackage();
    utilities::encryptionUtility::EncryptionUtility::registerPackage();
    utilities::iconLoaderUtility::IconLoaderUtility::registerPackage();
    // The packages without classes of their own to register still have
    // their services' slots: without them the settings never reach the
    // transport, and the transport never asks the device for the network.
    services::transportHTTPService::ServiceUtilityAccessor::registerSlots();
    services::registryService::ServiceUtilityAccessor::registerSlots();
    // The in-world services: registered, never started by the stand-alone
    // start-up list.
    services::viewService::ViewService::registerPackage();
    services::systemDialogueService::SystemDialogueService::registerPackage();
    services::errorService::ErrorService::registerPackage();
    services::adService::AdService::registerPackage();
    // The one game of the stand-alone app, made by the shell by its name.
    subApplications::vozizidOru::VozizidOru::registerPackage();
    // The world client's own places, which the world's descriptor names.
    worldViews::registerWorldViews();
    registry.seal();
}

void preloadLibraries() {
    platform::lib::preloadInBackground({
        [] { platform::net::HttpClient::loadLibrary(); },
        [] { platform::sound::MixerAudio::loadLibrary(); },
    });
}

}  // namespace standAloneGames
