#pragma once
#include <memory>

#include "platform/events/EventDispatcher.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "services/registryService/constant/SettingConstants.hpp"
#include "services/registryService/controller/SettingsController.hpp"
#include "services/registryService/interfaces/IRegistryService.hpp"
#include "services/transportHTTPService/interfaces/ITransportServiceObject.hpp"

namespace services::registryService {

// The settings service. At init it fills the settings from the host page's
// parameters, the build-time settings record, the world server's client
// registry (only while the network is available; otherwise once it comes
// back) and the derived folders and URL templates, hands the API URL, key,
// token and user name to the transport service, and reports ready.
class RegistryService : public serviceBase::ServiceBase, public virtual interfaces::IRegistryService {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.registryService::RegistryService";
    static constexpr const char* VERSION = "1.0.0 - settings from the build record, the client registry and paths";

    RegistryService();
    ~RegistryService() override;

    void init() override;
    // Stops waiting for the network's return.
    void unload() override;

    const interfaces::ISettingsConstants& setting() const override { return constants_; }
    controller::SettingsController* settingsController() const { return controller_.get(); }

private:
    controller::RegistryLinks makeLinks();
    void onSettingsComplete();

    constant::SettingConstants constants_{nullptr};
    std::unique_ptr<controller::SettingsController> controller_;
    platform::events::Listener networkListener_;
    bool listeningForNetwork_ = false;
    // The client-registry call in flight.
    transportHTTPService::interfaces::ITransportAMFServiceObjectPtr clientRegistryCall_;
};

}  // namespace services::registryService
