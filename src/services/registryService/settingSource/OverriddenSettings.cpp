/*
 * Takes the build record's overrides once, in the constructor, and later copies them over the
 * table's entries.
 */
#include "services/registryService/settingSource/OverriddenSettings.hpp"

#include "Registry.hpp"

namespace services::registryService::settingSource {

OverriddenSettings::OverriddenSettings() {
    if (auto record = ::Registry::lookUp()) overrides_ = record->overriddenSettings();
}

void OverriddenSettings::applySettings(SettingsTable& table) const {
    if (!overrides_) return;
    // An empty override still counts as set for the server step, although getSetting reports it as
    // unset.
    for (const auto& [key, value] : *overrides_) table[key] = value;
}

}  // namespace services::registryService::settingSource
