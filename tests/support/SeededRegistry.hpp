#pragma once
// A registry service whose settings a test or benchmark writes directly,
// registered in a core under the real one's content name "RegistryService".
#include <string>

#include "serviceBase/ServiceBase.hpp"
#include "services/registryService/constant/SettingConstants.hpp"
#include "services/registryService/controller/SettingsController.hpp"
#include "services/registryService/interfaces/IRegistryService.hpp"

namespace testsupport {

class SeededRegistry : public serviceBase::ServiceBase,
                       public virtual services::registryService::interfaces::IRegistryService {
public:
    SeededRegistry() : ServiceBase("com.pomarly.tests.support::SeededRegistry") {}
    const services::registryService::interfaces::ISettingsConstants& setting() const override { return constants; }
    void set(const char* key, std::string value) { controller.tableForTests()[key] = std::move(value); }
    services::registryService::controller::SettingsController controller{nullptr, [] {}};
    services::registryService::constant::SettingConstants constants{&controller};
};

}  // namespace testsupport
