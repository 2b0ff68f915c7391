#include "services/registryService/settingSource/OverriddenSettings.hpp"
// TEMPORARY
namespace services::registryService::settingSource {
OverriddenSettings::OverriddenSettings() {}
void OverriddenSettings::applySettings(SettingsTable& table) const {
    if (!overrides_) return;
    for (const auto& [key, value] : *overrides_) table[key] = value;
}
}  // namespace services::registryService::settingSource
