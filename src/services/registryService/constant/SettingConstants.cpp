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

OptionalText SettingConstants::POMARLY_CHIRP_URL() const {
    return read(Keys::POMARLY_CHIRP_URL);
}

OptionalText SettingConstants::NOTIFICATION_RECONNECT_INTERVAL() const {
    return read(Keys::NOTIFICATION_RECONNECT_INTERVAL);
}

OptionalText SettingConstants::NOTIFICATION_PING_INTERVAL() const {
    return read(Keys::NOTIFICATION_PING_INTERVAL);
}

OptionalText SettingConstants::NOTIFICATION_ENABLED() const {
    return read(Keys::NOTIFICATION_ENABLED);
}

OptionalText SettingConstants::NOTIFICATION_LOBBY() const {
    return read(Keys::NOTIFICATION_LOBBY);
}

OptionalText SettingConstants::NOTIFICATION_URL() const {
    return read(Keys::NOTIFICATION_URL);
}

OptionalText SettingConstants::NOTIFICATION_DELAY_BETWEEN_REQUESTS() const {
    return read(Keys::NOTIFICATION_DELAY_BETWEEN_REQUESTS);
}

OptionalText SettingConstants::TOKEN() const {
    return read(Keys::TOKEN);
}

OptionalText SettingConstants::KEY() const {
    return read(Keys::KEY);
}

OptionalText SettingConstants::ESTORE_DOMAIN() const {
    return read(Keys::ESTORE_DOMAIN);
}

OptionalText SettingConstants::ERROR_REPORTING() const {
    return read(Keys::ERROR_REPORTING);
}

OptionalText SettingConstants::POS_Y() const {
    return read(Keys::POS_Y);
}

OptionalText SettingConstants::POS_X() const {
    return read(Keys::POS_X);
}

OptionalText SettingConstants::VERSION() const {
    return read(Keys::VERSION);
}

const std::vector<std::string>& SettingConstants::AMF_SETTINGS_TO_PARSE() const {
    return serverKeys();
}

OptionalText SettingConstants::ASSET_DOMAIN_PETS() const {
    return read(Keys::ASSET_DOMAIN_PETS);
}

OptionalText SettingConstants::ASSET_DOMAIN() const {
    return read(Keys::ASSET_DOMAIN);
}

OptionalText SettingConstants::ASSET_DOMAIN_ITEMS() const {
    return read(Keys::ASSET_DOMAIN_ITEMS);
}

OptionalText SettingConstants::ITEM_URL(int32_t descriptorId) const {
    return read(Keys::ITEM_URL, descriptorId);
}

OptionalText SettingConstants::CHARACTER_URL(int32_t descriptorId) const {
    return read(Keys::CHARACTER_URL, descriptorId);
}

OptionalText SettingConstants::ITEM_ICON_URL(int32_t descriptorId) const {
    return read(Keys::ITEM_ICON_URL, descriptorId);
}

OptionalText SettingConstants::PET_SKIN_URL(int32_t descriptorId) const {
    return read(Keys::PET_SKIN_URL, descriptorId);
}

OptionalText SettingConstants::PET_ICON_URL(int32_t descriptorId) const {
    return read(Keys::PET_ICON_URL, descriptorId);
}

OptionalText SettingConstants::PET_SKELETON_URL(int32_t descriptorId) const {
    return read(Keys::PET_SKELETON_URL, descriptorId);
}

OptionalText SettingConstants::HOSTS() const {
    return read(Keys::HOSTS);
}

OptionalText SettingConstants::PETS() const {
    return read(Keys::PETS);
}

OptionalText SettingConstants::ITEMS() const {
    return read(Keys::ITEMS);
}

OptionalText SettingConstants::DEVICE_ASSETS() const {
    return read(Keys::DEVICE_ASSETS);
}

OptionalText SettingConstants::WEB_ASSETS() const {
    return read(Keys::WEB_ASSETS);
}

OptionalText SettingConstants::STANDALONE_GAME_ASSETS() const {
    return read(Keys::STANDALONE_GAME_ASSETS);
}

OptionalText SettingConstants::LEGACY_QUESTS() const {
    return read(Keys::LEGACY_QUESTS);
}

OptionalText SettingConstants::LEGACY_CHAT_XML() const {
    return read(Keys::LEGACY_CHAT_XML);
}

OptionalText SettingConstants::LEGACY_PETS() const {
    return read(Keys::LEGACY_PETS);
}

OptionalText SettingConstants::LEGACY_ITEMS() const {
    return read(Keys::LEGACY_ITEMS);
}

OptionalText SettingConstants::LEGACY_HELP() const {
    return read(Keys::LEGACY_HELP);
}

OptionalText SettingConstants::LEGACY_L10N() const {
    return read(Keys::LEGACY_L10N);
}

OptionalText SettingConstants::LEGACY_ASSET_FOLDER() const {
    return read(Keys::LEGACY_ASSET_FOLDER);
}

OptionalText SettingConstants::SITE_URL() const {
    return read(Keys::SITE_URL);
}

OptionalText SettingConstants::ASSETS_URL() const {
    return read(Keys::ASSETS_URL);
}

OptionalText SettingConstants::API_URL() const {
    return read(Keys::API_URL);
}

OptionalText SettingConstants::ADS_URL() const {
    return read(Keys::ADS_URL);
}

OptionalText SettingConstants::ADS_DYK_URL() const {
    return read(Keys::ADS_DYK_URL);
}

OptionalText SettingConstants::SC_EXTRA() const {
    return read(Keys::SC_EXTRA);
}

OptionalText SettingConstants::SC() const {
    return read(Keys::SC);
}

OptionalText SettingConstants::ADOPTION_REFERRAL_CODE() const {
    return read(Keys::ADOPTION_REFERRAL_CODE);
}

OptionalText SettingConstants::USERNAME() const {
    return read(Keys::USERNAME);
}

OptionalText SettingConstants::INITIAL_VIEW_TO_LOAD() const {
    return read(Keys::INITIAL_VIEW_TO_LOAD);
}

OptionalText SettingConstants::MOBILE_AD_ID() const {
    return read(Keys::MOBILE_AD_ID);
}

OptionalText SettingConstants::VAST_ID() const {
    return read(Keys::VAST_ID);
}

OptionalText SettingConstants::VAST_TAG() const {
    return read(Keys::VAST_TAG);
}

bool SettingConstants::IS_AD_BLOCKER_ENABLED() const {
    auto v = read(Keys::IS_AD_BLOCKER_ENABLED);
    return v && *v == "1";
}

bool SettingConstants::IS_CE() const {
    return read(Keys::IS_CE).has_value();
}

}  // namespace services::registryService::constant
