#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace services::registryService::settingSource {

// The settings table: key text -> text. A key no source wrote is absent;
// the server step may store null for a key.
using SettingsTable = std::map<std::string, std::optional<std::string>, std::less<>>;

}  // namespace services::registryService::settingSource
