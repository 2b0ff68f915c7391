/*
 * Copies the core's simple page parameters into the table as text, doing nothing without a core or
 * a parameter object.
 */
#include "services/registryService/settingSource/PageParameterSettings.hpp"

namespace services::registryService::settingSource {

void PageParameterSettings::applySettings(SettingsTable& table, core::interfaces::ICore* core) const {
    if (!core) return;
    auto parameters = core->pageParameters();
    if (!parameters.isObject()) return;
    for (const auto& [key, value] : *parameters.asObject()) {
        if (key.empty()) continue;
        // Other kinds of value are passed over, leaving the table's entry for that name as it was.
        if (value.isString() || value.isNumber() || value.isBool()) table[key] = value.toString();
    }
}

}  // namespace services::registryService::settingSource
