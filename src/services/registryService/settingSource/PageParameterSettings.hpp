#pragma once
#include "core/interfaces/ICore.hpp"
#include "services/registryService/settingSource/SettingsTable.hpp"

namespace services::registryService::settingSource {

// The host page's parameters. The app runs in no page, so there are none.
class PageParameterSettings {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.registryService.settingSource::PageParameterSettings";
    void applySettings(SettingsTable& /*table*/, core::interfaces::ICore* /*core*/) const {}
};

}  // namespace services::registryService::settingSource
