#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace services::registryService::interfaces {

// A setting's value: a text, or null (std::nullopt) when no source gave it
// or gave it empty.
using OptionalText = std::optional<std::string>;

// Every run-time setting of the framework, read through one getter each.
// The URL templates take a descriptor id that replaces their first "^"
// (-1 leaves the template as it is).
class ISettingsConstants {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.registryService.interfaces::ISettingsConstants";
    virtual ~ISettingsConstants() = default;

    virtual OptionalText POMARLY_CHIRP_URL() const = 0;
    virtual OptionalText NOTIFICATION_RECONNECT_INTERVAL() const = 0;
    virtual OptionalText NOTIFICATION_PING_INTERVAL() const = 0;
    virtual OptionalText NOTIFICATION_ENABLED() const = 0;
    virtual OptionalText NOTIFICATION_LOBBY() const = 0;
    virtual OptionalText NOTIFICATION_URL() const = 0;
    virtual OptionalText NOTIFICATION_DELAY_BETWEEN_REQUESTS() const = 0;
    virtual OptionalText TOKEN() const = 0;
    virtual OptionalText KEY() const = 0;
    virtual OptionalText ESTORE_DOMAIN() const = 0;
    virtual OptionalText ERROR_REPORTING() const = 0;
    virtual OptionalText POS_Y() const = 0;
    virtual OptionalText POS_X() const = 0;
    virtual OptionalText VERSION() const = 0;
    virtual const std::vector<std::string>& AMF_SETTINGS_TO_PARSE() const = 0;
    virtual OptionalText ASSET_DOMAIN_PETS() const = 0;
    virtual OptionalText ASSET_DOMAIN() const = 0;
    virtual OptionalText ASSET_DOMAIN_ITEMS() const = 0;
    virtual OptionalText ITEM_URL(int32_t descriptorId = -1) const = 0;
    virtual OptionalText CHARACTER_URL(int32_t descriptorId = -1) const = 0;
    virtual OptionalText ITEM_ICON_URL(int32_t descriptorId = -1) const = 0;
    virtual OptionalText PET_SKIN_URL(int32_t descriptorId = -1) const = 0;
    virtual OptionalText PET_ICON_URL(int32_t descriptorId = -1) const = 0;
    virtual OptionalText PET_SKELETON_URL(int32_t descriptorId = -1) const = 0;
    virtual OptionalText HOSTS() const = 0;
    virtual OptionalText PETS() const = 0;
    virtual OptionalText ITEMS() const = 0;
    virtual OptionalText DEVICE_ASSETS() const = 0;
    virtual OptionalText WEB_ASSETS() const = 0;
    virtual OptionalText STANDALONE_GAME_ASSETS() const = 0;
    virtual OptionalText LEGACY_QUESTS() const = 0;
    virtual OptionalText LEGACY_CHAT_XML() const = 0;
    virtual OptionalText LEGACY_PETS() const = 0;
    virtual OptionalText LEGACY_ITEMS() const = 0;
    virtual OptionalText LEGACY_HELP() const = 0;
    virtual OptionalText LEGACY_L10N() const = 0;
    virtual OptionalText LEGACY_ASSET_FOLDER() const = 0;
    virtual OptionalText SITE_URL() const = 0;
    virtual OptionalText ASSETS_URL() const = 0;
    virtual OptionalText API_URL() const = 0;
    virtual OptionalText ADS_URL() const = 0;
    virtual OptionalText ADS_DYK_URL() const = 0;
    virtual OptionalText SC_EXTRA() const = 0;
    virtual OptionalText SC() const = 0;
    virtual OptionalText ADOPTION_REFERRAL_CODE() const = 0;
    virtual OptionalText USERNAME() const = 0;
    virtual OptionalText INITIAL_VIEW_TO_LOAD() const = 0;
    virtual OptionalText MOBILE_AD_ID() const = 0;
    virtual OptionalText VAST_ID() const = 0;
    virtual OptionalText VAST_TAG() const = 0;
    virtual bool IS_AD_BLOCKER_ENABLED() const = 0;
    virtual bool IS_CE() const = 0;
};

}  // namespace services::registryService::interfaces
