#pragma once
#include <string>

#include "services/registryService/settingSource/SettingsTable.hpp"

namespace services::registryService::controller {
class SettingsController;
}

namespace services::registryService::settingSource {

// Works out the folders and URL templates from the site URL (the root on a
// device), the asset URL and the application's version, overwriting what
// the table held under those keys. Base values are read back through the
// settings getters, so an unset one traces like any other read; a derived
// key whose base is unset is left out (and so reads as null).
class PathSettings {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.registryService.settingSource::PathSettings";
    static constexpr const char* OFF_DEVICE_ROOT = "./../";
    static constexpr const char* STANDALONE_GAME_ASSETS = "./subApplications/";

    // The controller reads the table back; it must outlive this object.
    explicit PathSettings(const controller::SettingsController* reader) : reader_(reader) {}

    void applySettings(SettingsTable& table, const std::string& versionNumber, bool isDevice) const;

    // "1.0.1" -> "1.0"; a version without "." gives "".
    static std::string shortVersion(const std::string& versionNumber);

private:
    const controller::SettingsController* reader_;
};

}  // namespace services::registryService::settingSource
