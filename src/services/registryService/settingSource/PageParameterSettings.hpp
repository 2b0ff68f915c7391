#pragma once
#include "core/interfaces/ICore.hpp"
#include "services/registryService/settingSource/SettingsTable.hpp"

namespace services::registryService::settingSource {

// The host page's parameters, as the application was started with them
// (the core's pageParameters): every member with a text, number or flag
// becomes the setting of its name. Nothing without parameters.
class PageParameterSettings {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.registryService.settingSource::PageParameterSettings";
    void applySettings(SettingsTable& table, core::interfaces::ICore* core) const;
};

}  // namespace services::registryService::settingSource
