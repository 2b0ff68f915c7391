/*
 * Runs the setting sources one after another over a single table, then answers lookups from it.
 * rerieveSettings applies page parameters and overrides at once and gives the server step a
 * callback for the rest. That callback, onServerStepDone, adds the derived paths and then calls
 * the completion handler.
 */
#include "services/registryService/controller/SettingsController.hpp"

#include "platform/base/Trace.hpp"
#include "services/registryService/constant/SettingConstants.hpp"
#include "services/registryService/settingSource/AMFSettings.hpp"
#include "services/registryService/settingSource/OverriddenSettings.hpp"
#include "services/registryService/settingSource/PageParameterSettings.hpp"
#include "services/registryService/settingSource/PathSettings.hpp"

namespace services::registryService::controller {

// amfSettings_ keeps a pointer to links_, so links_ must stay declared before it: it is then built
// earlier and destroyed later, after the AMFSettings destructor has used it.
SettingsController::SettingsController(core::interfaces::ICore* core, std::function<void()> completionHandler,
                                       RegistryLinks links)
    : core_(core),
      completionHandler_(std::move(completionHandler)),
      links_(std::move(links)),
      pathSettings_(std::make_unique<settingSource::PathSettings>(this)),
      pageParameterSettings_(std::make_unique<settingSource::PageParameterSettings>()),
      amfSettings_(std::make_unique<settingSource::AMFSettings>(&links_)),
      overriddenSettings_(std::make_unique<settingSource::OverriddenSettings>()) {}

// Defined here because the header only forward-declares the source classes, and unique_ptr needs
// their full types to delete them.
SettingsController::~SettingsController() = default;

void SettingsController::rerieveSettings() {
    pageParameterSettings_->applySettings(table_, core_);
    overriddenSettings_->applySettings(table_);
    // The address is read after both earlier sources have run, so an overridden API_URL is the one
    // called. Without network, onServerStepDone runs before this call returns.
    amfSettings_->applySettings(table_, getSetting(constant::SettingConstants::Keys::API_URL),
                                [this] { onServerStepDone(); });
}

void SettingsController::onServerStepDone() {
    // Paths come after the server step because ASSETS_URL and SITE_URL may arrive with its reply.
    pathSettings_->applySettings(table_, core_ ? core_->versionNumber() : std::string(), links_.device());
    if (!completionHandler_) return;
    // Emptied before the call, so a later fill cannot run the handler again.
    auto done = std::move(completionHandler_);
    completionHandler_ = nullptr;
    done();
}

std::optional<std::string> SettingsController::getSetting(std::string_view key, int32_t descriptorId) const {
    auto it = table_.find(key);
    if (it == table_.end() || !it->second || it->second->empty()) {
        platform::base::trace("[RegistryService] Value for '" + std::string(key) + "' is not set");
        return std::nullopt;
    }
    const std::string& value = *it->second;
    if (descriptorId != -1) {
        // With id 7, "a^b^c" becomes "a7b^c"; a value without "^" is returned unchanged.
        auto caret = value.find('^');
        if (caret != std::string::npos)
            return value.substr(0, caret) + std::to_string(descriptorId) + value.substr(caret + 1);
    }
    return value;
}

}  // namespace services::registryService::controller
