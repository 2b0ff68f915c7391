/*
 * Gives the world model one global set of pointers to the services it uses, so that its classes
 * need no references passed in. The slots are plain static pointers shared by the whole program:
 * they own nothing and carry no lock. Each starts null and has to be tested before use wherever
 * its service may not have been started.
 */
#pragma once
#include "core/interfaces/ICore.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "services/localStorageService/interfaces/ILocalStorageService.hpp"
#include "services/modelService/interfaces/IModelService.hpp"
#include "services/notificationService/INotificationService.hpp"
#include "services/registryService/interfaces/IRegistryService.hpp"
#include "services/staticDataService/interfaces/IStaticDataService.hpp"
#include "services/systemDialogueService/interfaces/ISystemDialogueService.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"
#include "utilities/encryptionUtility/IEncryptionUtility.hpp"
#include "utilities/iconLoaderUtility/IIconLoaderUtility.hpp"
#include "utilities/pObjectLibrary/interfaces/IPObjectLibrary.hpp"

namespace services::modelService {

// The world model's way to the services it uses, filled at start-up (CORE is
// set by the model service in init). A slot stays null when its service was
// not started.
struct ServiceUtilityAccessor {
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService::ServiceUtilityAccessor";
    // Being inline, each slot is one variable across all source files that include this header,
    // with no separate definition needed. A slot does not keep its service alive, so it has to be
    // cleared or refilled when that service goes away.
    static inline core::interfaces::ICore* CORE = nullptr;
    static inline localStorageService::interfaces::ILocalStorageService* LOCAL_STORAGE_SERVICE = nullptr;
    static inline notificationService::INotificationService* NOTIFICATION_SERVICE = nullptr;
    static inline staticDataService::interfaces::IStaticDataService* STATICDATA_SERVICE = nullptr;
    static inline transportHTTPService::interfaces::ITransportHTTPService* TRANSPORT_HTTP_SERVICE = nullptr;
    static inline deviceDataService::IDeviceDataService* DEVICE_DATA_SERVICE = nullptr;
    static inline interfaces::IModelService* MODEL_SERVICE = nullptr;
    // The leading :: starts the lookup at the global namespace, so a utilities namespace nested
    // inside services could not be picked up by mistake.
    static inline ::utilities::pObjectLibrary::interfaces::IPObjectLibrary* POBJECT_LIBRARY = nullptr;
    static inline registryService::interfaces::IRegistryService* REGISTRY_SERVICE = nullptr;
    static inline systemDialogueService::interfaces::ISystemDialogueService* SYSTEM_DIALOGUE_SERVICE = nullptr;
    static inline ::utilities::encryptionUtility::IEncryptionUtility* ENCRYPTION_UTILITY = nullptr;
    static inline ::utilities::iconLoaderUtility::IIconLoaderUtility* ICON_LOADER_UTILITY = nullptr;

    static void registerSlots();
    // Empties every slot (tests).
    static void resetForTests();
};

}  // namespace services::modelService
