#pragma once
#include <map>
#include <optional>
#include <string>

#include "services/registryService/settingSource/SettingsTable.hpp"

namespace services::registryService::settingSource {

// The build-time settings record's overrides. The record's class is found
// by its qualified name when this source is made; without it there are no
// overrides.
class OverriddenSettings {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.registryService.settingSource::OverriddenSettings";

    OverriddenSettings();

    // Copies every override into the table, replacing what it holds.
    void applySettings(SettingsTable& table) const;
    bool hasRecord() const { return overrides_.has_value(); }

private:
    std::optional<std::map<std::string, std::string>> overrides_;
};

}  // namespace services::registryService::settingSource
