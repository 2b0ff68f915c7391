#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/interfaces/ICore.hpp"
#include "services/registryService/controller/RegistryLinks.hpp"
#include "services/registryService/settingSource/SettingsTable.hpp"

namespace services::registryService::settingSource {
class PathSettings;
class PageParameterSettings;
class AMFSettings;
class OverriddenSettings;
}  // namespace services::registryService::settingSource

namespace services::registryService::controller {

// Holds the settings table and fills it from its sources in a fixed order:
// page parameters, the build-time overrides, the server's client registry
// (only keys still unset), then the derived folders and URL templates.
class SettingsController {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.registryService.controller::SettingsController";

    // completionHandler runs once, when the table is complete.
    SettingsController(core::interfaces::ICore* core, std::function<void()> completionHandler,
                       RegistryLinks links = {});
    ~SettingsController();
    SettingsController(const SettingsController&) = delete;
    SettingsController& operator=(const SettingsController&) = delete;

    // Runs the fill. The server step may finish later, on the loop.
    void rerieveSettings();

    // The value of a key: null (with a trace naming the key) when it is
    // absent or empty; with a descriptor id other than -1 a value's first
    // "^" becomes the id's decimal text.
    std::optional<std::string> getSetting(std::string_view key, int32_t descriptorId = -1) const;

    const settingSource::SettingsTable& table() const { return table_; }
    // Tests only: the table itself, to seed keys no source of the app writes.
    settingSource::SettingsTable& tableForTests() { return table_; }
    settingSource::AMFSettings& amfSettings() { return *amfSettings_; }

private:
    void onServerStepDone();

    core::interfaces::ICore* core_;
    std::function<void()> completionHandler_;
    RegistryLinks links_;
    settingSource::SettingsTable table_;
    std::unique_ptr<settingSource::PathSettings> pathSettings_;
    std::unique_ptr<settingSource::PageParameterSettings> pageParameterSettings_;
    std::unique_ptr<settingSource::AMFSettings> amfSettings_;
    std::unique_ptr<settingSource::OverriddenSettings> overriddenSettings_;
};

}  // namespace services::registryService::controller
