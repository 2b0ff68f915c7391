#pragma once
#include "core/interfaces/IServiceBase.hpp"
#include "services/registryService/interfaces/ISettingsConstants.hpp"

namespace services::registryService::interfaces {

// The framework's settings, read as setting().<NAME>(); null when unset.
class IRegistryService : public virtual core::interfaces::IServiceBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.registryService.interfaces::IRegistryService";
    virtual const ISettingsConstants& setting() const = 0;
};

}  // namespace services::registryService::interfaces
