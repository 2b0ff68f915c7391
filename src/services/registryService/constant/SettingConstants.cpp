/*
 * Turns each getter call into one lookup in the settings table. A getter hands its key text to
 * read, which asks the settings controller and passes its answer on, null meaning unset. Text and
 * template getters are generated from the shared settings list, while the flag getters are written
 * out because they differ in what counts as yes.
 */
#include "services/registryService/constant/SettingConstants.hpp"

#include "services/registryService/controller/SettingsController.hpp"

namespace services::registryService::constant {

const std::vector<std::string>& SettingConstants::serverKeys() {
    static const std::vector<std::string> keys = {
        Keys::ADS_URL,
        Keys::ADS_DYK_URL,
        Keys::API_URL,
        Keys::ASSETS_URL,
        Keys::SITE_URL,
        Keys::NOTIFICATION_URL,
        Keys::NOTIFICATION_LOBBY,
        Keys::NOTIFICATION_ENABLED,
        Keys::NOTIFICATION_PING_INTERVAL,
        Keys::NOTIFICATION_RECONNECT_INTERVAL,
        Keys::NOTIFICATION_DELAY_BETWEEN_REQUESTS,
        Keys::MOBILE_AD_ID,
        Keys::POMARLY_CHIRP_URL,
        Keys::ESTORE_DOMAIN,
        Keys::IS_CE,
        Keys::VAST_ID,
        Keys::VAST_TAG,
    };
    return keys;
}

OptionalText SettingConstants::read(const char* key, int32_t descriptorId) const {
    if (!controller_) return std::nullopt;
    return controller_->getSetting(key, descriptorId);
}

OptionalText SettingConstants::ESTORE_URL() const { return read(Keys::ESTORE_DOMAIN); }

#define TUMLET_SETTING_BODY(KIND, NAME, key) TUMLET_SETTING_BODY_##KIND(NAME)
#define TUMLET_SETTING_BODY_TEXT(NAME) \
    OptionalText SettingConstants::NAME() const { return read(Keys::NAME); }
#define TUMLET_SETTING_BODY_TEMPLATE(NAME) \
    OptionalText SettingConstants::NAME(int32_t descriptorId) const { return read(Keys::NAME, descriptorId); }
// Expands to nothing, so a new FLAG row gets no body here and needs a getter written by hand
// below.
#define TUMLET_SETTING_BODY_FLAG(NAME)
TUMLET_SETTINGS(TUMLET_SETTING_BODY)
#undef TUMLET_SETTING_BODY
#undef TUMLET_SETTING_BODY_TEXT
#undef TUMLET_SETTING_BODY_TEMPLATE
#undef TUMLET_SETTING_BODY_FLAG

const std::vector<std::string>& SettingConstants::AMF_SETTINGS_TO_PARSE() const { return serverKeys(); }

bool SettingConstants::IS_AD_BLOCKER_ENABLED() const {
    // Only the exact text "1" is yes; unset, "0" and "true" all give false.
    auto v = read(Keys::IS_AD_BLOCKER_ENABLED);
    return v && *v == "1";
}

// Off unless a deployment sets it to "1": ad addresses on a device are
// turned from https to http only then.
bool SettingConstants::ADS_ALLOW_PLAIN_HTTP() const {
    auto v = read(Keys::ADS_ALLOW_PLAIN_HTTP);
    return v && *v == "1";
}

bool SettingConstants::IS_CE() const {
    // Tests presence, not content: any non-empty text gives true. A false in the server's reply
    // leaves the key unset, because pullValue drops values that are not truthy.
    return read(Keys::IS_CE).has_value();
}

}  // namespace services::registryService::constant
