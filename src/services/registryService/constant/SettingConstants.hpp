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
        static constexpr const char* POMARLY_CHIRP_URL = "service.pomarlychirp.url";
        static constexpr const char* NOTIFICATION_RECONNECT_INTERVAL = "service.sfxnotification.reconnectInterval";
        static constexpr const char* NOTIFICATION_PING_INTERVAL = "service.sfxnotification.pingInterval";
        static constexpr const char* NOTIFICATION_ENABLED = "service.sfxnotification.enabled";
        static constexpr const char* NOTIFICATION_LOBBY = "service.sfxnotification.lobby";
        static constexpr const char* NOTIFICATION_URL = "service.sfxnotification.url";
        static constexpr const char* NOTIFICATION_DELAY_BETWEEN_REQUESTS = "service.sfxnotification.delayBetweenRequests";
        static constexpr const char* TOKEN = "token";
        static constexpr const char* KEY = "key";
        static constexpr const char* ESTORE_DOMAIN = "service.estore.url";
        static constexpr const char* ERROR_REPORTING = "errorreporting";
        static constexpr const char* POS_Y = "posY";
        static constexpr const char* POS_X = "posX";
        static constexpr const char* VERSION = "v";
        static constexpr const char* ASSET_DOMAIN_PETS = "ASSET_DOMAIN_PETS";
        static constexpr const char* ASSET_DOMAIN = "ASSET_DOMAIN";
        static constexpr const char* ASSET_DOMAIN_ITEMS = "ASSET_DOMAIN_ITEMS";
        static constexpr const char* ITEM_URL = "getItemURL";
        static constexpr const char* CHARACTER_URL = "getCharacterURL";
        static constexpr const char* ITEM_ICON_URL = "getItemIconURL";
        static constexpr const char* PET_SKIN_URL = "getPetSkinURL";
        static constexpr const char* PET_ICON_URL = "getPetIconURL";
        static constexpr const char* PET_SKELETON_URL = "getPetSkeletonURL";
        static constexpr const char* HOSTS = "HOSTS";
        static constexpr const char* PETS = "PETS";
        static constexpr const char* ITEMS = "ITEMS";
        static constexpr const char* DEVICE_ASSETS = "DEVICE_ASSETS";
        static constexpr const char* WEB_ASSETS = "WEB_ASSETS";
        static constexpr const char* STANDALONE_GAME_ASSETS = "STANDALONE_GAME_ASSETS";
        static constexpr const char* LEGACY_QUESTS = "LEGACY_QUESTS";
        static constexpr const char* LEGACY_CHAT_XML = "LEGACY_CHAT_XML";
        static constexpr const char* LEGACY_PETS = "LEGACY_PETS";
        static constexpr const char* LEGACY_ITEMS = "LEGACY_ITEMS";
        static constexpr const char* LEGACY_HELP = "LEGACY_HELP";
        static constexpr const char* LEGACY_L10N = "LEGACY_L10N";
        static constexpr const char* LEGACY_ASSET_FOLDER = "LEGACY_ASSET_FOLDER";
        static constexpr const char* SITE_URL = "service.site.url";
        static constexpr const char* ASSETS_URL = "service.assets.url";
        static constexpr const char* API_URL = "service.api.url";
        static constexpr const char* ADS_URL = "service.ads.main.url";
        static constexpr const char* ADS_DYK_URL = "service.ads.url";
        static constexpr const char* SC_EXTRA = "scExtra";
        static constexpr const char* SC = "sc";
        static constexpr const char* ADOPTION_REFERRAL_CODE = "rc";
        static constexpr const char* USERNAME = "userName";
        static constexpr const char* INITIAL_VIEW_TO_LOAD = "initialViewToLoad";
        static constexpr const char* MOBILE_AD_ID = "service.ads.mobile.ad_id";
        static constexpr const char* VAST_ID = "service.ads.mobile.vast_id";
        static constexpr const char* VAST_TAG = "service.ads.mobile.vast_tag";
        static constexpr const char* IS_AD_BLOCKER_ENABLED = "isAdBlockerEnabled";
        static constexpr const char* IS_CE = "settings.isCE";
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

    OptionalText POMARLY_CHIRP_URL() const override;
    OptionalText NOTIFICATION_RECONNECT_INTERVAL() const override;
    OptionalText NOTIFICATION_PING_INTERVAL() const override;
    OptionalText NOTIFICATION_ENABLED() const override;
    OptionalText NOTIFICATION_LOBBY() const override;
    OptionalText NOTIFICATION_URL() const override;
    OptionalText NOTIFICATION_DELAY_BETWEEN_REQUESTS() const override;
    OptionalText TOKEN() const override;
    OptionalText KEY() const override;
    OptionalText ESTORE_DOMAIN() const override;
    OptionalText ERROR_REPORTING() const override;
    OptionalText POS_Y() const override;
    OptionalText POS_X() const override;
    OptionalText VERSION() const override;
    const std::vector<std::string>& AMF_SETTINGS_TO_PARSE() const override;
    OptionalText ASSET_DOMAIN_PETS() const override;
    OptionalText ASSET_DOMAIN() const override;
    OptionalText ASSET_DOMAIN_ITEMS() const override;
    OptionalText ITEM_URL(int32_t descriptorId = -1) const override;
    OptionalText CHARACTER_URL(int32_t descriptorId = -1) const override;
    OptionalText ITEM_ICON_URL(int32_t descriptorId = -1) const override;
    OptionalText PET_SKIN_URL(int32_t descriptorId = -1) const override;
    OptionalText PET_ICON_URL(int32_t descriptorId = -1) const override;
    OptionalText PET_SKELETON_URL(int32_t descriptorId = -1) const override;
    OptionalText HOSTS() const override;
    OptionalText PETS() const override;
    OptionalText ITEMS() const override;
    OptionalText DEVICE_ASSETS() const override;
    OptionalText WEB_ASSETS() const override;
    OptionalText STANDALONE_GAME_ASSETS() const override;
    OptionalText LEGACY_QUESTS() const override;
    OptionalText LEGACY_CHAT_XML() const override;
    OptionalText LEGACY_PETS() const override;
    OptionalText LEGACY_ITEMS() const override;
    OptionalText LEGACY_HELP() const override;
    OptionalText LEGACY_L10N() const override;
    OptionalText LEGACY_ASSET_FOLDER() const override;
    OptionalText SITE_URL() const override;
    OptionalText ASSETS_URL() const override;
    OptionalText API_URL() const override;
    OptionalText ADS_URL() const override;
    OptionalText ADS_DYK_URL() const override;
    OptionalText SC_EXTRA() const override;
    OptionalText SC() const override;
    OptionalText ADOPTION_REFERRAL_CODE() const override;
    OptionalText USERNAME() const override;
    OptionalText INITIAL_VIEW_TO_LOAD() const override;
    OptionalText MOBILE_AD_ID() const override;
    OptionalText VAST_ID() const override;
    OptionalText VAST_TAG() const override;
    bool IS_AD_BLOCKER_ENABLED() const override;
    bool IS_CE() const override;
    // Reads the same key as ESTORE_DOMAIN.
    OptionalText ESTORE_URL() const;

private:
    OptionalText read(const char* key, int32_t descriptorId = -1) const;
    const controller::SettingsController* controller_;
};

}  // namespace services::registryService::constant
