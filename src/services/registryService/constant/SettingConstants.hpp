#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "services/registryService/interfaces/ISettingsConstants.hpp"

namespace services::registryService::controller {
class SettingsController;
}

namespace services::registryService::constant {

using interfaces::OptionalText;

// The settings vocabulary: the key text behind every getter, the server
// keys in the order in which the client registry is asked and read, and
// the getters themselves, which read the table through the settings
// controller.
class SettingConstants : public interfaces::ISettingsConstants {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.registryService.constant::SettingConstants";

    // Key texts, named by their getters.
    struct Keys {
#define TUMLET_SETTING_KEY(KIND, NAME, key) static constexpr const char* NAME = key;
        TUMLET_SETTINGS(TUMLET_SETTING_KEY)
#undef TUMLET_SETTING_KEY
    };

    // The file extension (without its dot) of the runtime's compiled asset
    // libraries, as the asset host names them.
    static constexpr const char* LIBRARY_EXTENSION = "alib";

    // The seventeen server keys, in order; one list for the process.
    static const std::vector<std::string>& serverKeys();

    // The controller must outlive this object.
    explicit SettingConstants(const controller::SettingsController* controller) : controller_(controller) {}
    // Reads through another controller from now on (null: everything unset).
    void setController(const controller::SettingsController* controller) { controller_ = controller; }

#define TUMLET_SETTING_OVERRIDE(KIND, NAME, key) TUMLET_SETTING_SIGNATURE(KIND, NAME) override;
    TUMLET_SETTINGS(TUMLET_SETTING_OVERRIDE)
#undef TUMLET_SETTING_OVERRIDE
    const std::vector<std::string>& AMF_SETTINGS_TO_PARSE() const override;
    // Reads the same key as ESTORE_DOMAIN.
    OptionalText ESTORE_URL() const;

private:
    OptionalText read(const char* key, int32_t descriptorId = -1) const;
    const controller::SettingsController* controller_;
};

}  // namespace services::registryService::constant
