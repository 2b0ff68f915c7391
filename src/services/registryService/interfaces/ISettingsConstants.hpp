/*
 * Generates an abstract interface with one getter per setting from a single macro list.
 * TUMLET_SETTINGS applies whatever macro it is given to each row, and the signature macros turn a
 * row's KIND into the right return type and parameters. SettingConstants runs the same list again
 * for its key texts, its overrides and its text and template bodies, so a new TEXT or TEMPLATE row
 * is complete once it is listed. A FLAG row also needs a getter body written by hand. To have the
 * server asked for a key, it must be added to SettingConstants::serverKeys as well, since the list
 * does not feed that one.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace services::registryService::interfaces {

// A setting's value: a text, or null (std::nullopt) when no source gave it
// or gave it empty.
using OptionalText = std::optional<std::string>;

// Every setting, listed once as X(KIND, NAME, "key"): NAME is its getter
// and the name of its key text, "key" the text the sources know it by.
// KIND: TEXT     read as it stands: OptionalText NAME()
//       TEMPLATE a URL template: OptionalText NAME(int32_t descriptorId = -1)
//       FLAG     a yes/no, read by a getter written by hand: bool NAME()
#define TUMLET_SETTINGS(X)                                                                       \
    X(TEXT, POMARLY_CHIRP_URL, "service.pomarlychirp.url")                                       \
    X(TEXT, NOTIFICATION_RECONNECT_INTERVAL, "service.sfxnotification.reconnectInterval")        \
    X(TEXT, NOTIFICATION_PING_INTERVAL, "service.sfxnotification.pingInterval")                  \
    X(TEXT, NOTIFICATION_ENABLED, "service.sfxnotification.enabled")                             \
    X(TEXT, NOTIFICATION_LOBBY, "service.sfxnotification.lobby")                                 \
    X(TEXT, NOTIFICATION_URL, "service.sfxnotification.url")                                     \
    X(TEXT, NOTIFICATION_DELAY_BETWEEN_REQUESTS, "service.sfxnotification.delayBetweenRequests") \
    X(TEXT, TOKEN, "token")                                                                      \
    X(TEXT, KEY, "key")                                                                          \
    X(TEXT, ESTORE_DOMAIN, "service.estore.url")                                                 \
    X(TEXT, ERROR_REPORTING, "errorreporting")                                                   \
    X(TEXT, POS_Y, "posY")                                                                       \
    X(TEXT, POS_X, "posX")                                                                       \
    X(TEXT, VERSION, "v")                                                                        \
    X(TEXT, ASSET_DOMAIN_PETS, "ASSET_DOMAIN_PETS")                                              \
    X(TEXT, ASSET_DOMAIN, "ASSET_DOMAIN")                                                        \
    X(TEXT, ASSET_DOMAIN_ITEMS, "ASSET_DOMAIN_ITEMS")                                            \
    X(TEMPLATE, ITEM_URL, "getItemURL")                                                          \
    X(TEMPLATE, CHARACTER_URL, "getCharacterURL")                                                \
    X(TEMPLATE, ITEM_ICON_URL, "getItemIconURL")                                                 \
    X(TEMPLATE, PET_SKIN_URL, "getPetSkinURL")                                                   \
    X(TEMPLATE, PET_ICON_URL, "getPetIconURL")                                                   \
    X(TEMPLATE, PET_SKELETON_URL, "getPetSkeletonURL")                                           \
    X(TEXT, HOSTS, "HOSTS")                                                                      \
    X(TEXT, PETS, "PETS")                                                                        \
    X(TEXT, ITEMS, "ITEMS")                                                                      \
    X(TEXT, DEVICE_ASSETS, "DEVICE_ASSETS")                                                      \
    X(TEXT, WEB_ASSETS, "WEB_ASSETS")                                                            \
    X(TEXT, STANDALONE_GAME_ASSETS, "STANDALONE_GAME_ASSETS")                                    \
    X(TEXT, LEGACY_QUESTS, "LEGACY_QUESTS")                                                      \
    X(TEXT, LEGACY_CHAT_XML, "LEGACY_CHAT_XML")                                                  \
    X(TEXT, LEGACY_PETS, "LEGACY_PETS")                                                          \
    X(TEXT, LEGACY_ITEMS, "LEGACY_ITEMS")                                                        \
    X(TEXT, LEGACY_HELP, "LEGACY_HELP")                                                          \
    X(TEXT, LEGACY_L10N, "LEGACY_L10N")                                                          \
    X(TEXT, LEGACY_ASSET_FOLDER, "LEGACY_ASSET_FOLDER")                                          \
    X(TEXT, SITE_URL, "service.site.url")                                                        \
    X(TEXT, ASSETS_URL, "service.assets.url")                                                    \
    X(TEXT, API_URL, "service.api.url")                                                          \
    X(TEXT, ADS_URL, "service.ads.main.url")                                                     \
    X(TEXT, ADS_DYK_URL, "service.ads.url")                                                      \
    X(TEXT, SC_EXTRA, "scExtra")                                                                 \
    X(TEXT, SC, "sc")                                                                            \
    X(TEXT, ADOPTION_REFERRAL_CODE, "rc")                                                        \
    X(TEXT, USERNAME, "userName")                                                                \
    X(TEXT, INITIAL_VIEW_TO_LOAD, "initialViewToLoad")                                           \
    X(TEXT, MOBILE_AD_ID, "service.ads.mobile.ad_id")                                            \
    X(TEXT, VAST_ID, "service.ads.mobile.vast_id")                                               \
    X(TEXT, VAST_TAG, "service.ads.mobile.vast_tag")                                             \
    X(FLAG, IS_AD_BLOCKER_ENABLED, "isAdBlockerEnabled")                                         \
    X(FLAG, ADS_ALLOW_PLAIN_HTTP, "service.ads.allowPlainHttp")                                  \
    X(FLAG, IS_CE, "settings.isCE")

// A setting's getter signature, by its kind.
#define TUMLET_SETTING_SIGNATURE(KIND, NAME) TUMLET_SETTING_SIGNATURE_##KIND(NAME)
// TUMLET_SETTING_SIGNATURE pastes the KIND onto its own name to pick one of these three macros, so
// a new kind needs a macro here and a matching body macro in SettingConstants.cpp. The signature
// carries neither "virtual" nor an ending: the interface adds "= 0" and the implementation adds
// "override", which keeps both declarations identical. For example, (TEXT, TOKEN) becomes
// "OptionalText TOKEN() const".
#define TUMLET_SETTING_SIGNATURE_TEXT(NAME) OptionalText NAME() const
// The default of -1 belongs to the shared signature because C++ picks default arguments by the
// static type of the object: a call through the interface and one through SettingConstants must
// both mean "leave the template alone". The body macro in SettingConstants.cpp leaves the default
// out, since a definition outside the class may not repeat it. With a stored "x/^/item",
// ITEM_URL() gives "x/^/item" and ITEM_URL(42) gives "x/42/item".
#define TUMLET_SETTING_SIGNATURE_TEMPLATE(NAME) OptionalText NAME(int32_t descriptorId = -1) const
// A bool has no unset state, so a flag getter has to fold "not set" into one of its two answers;
// the present ones all give false for it.
#define TUMLET_SETTING_SIGNATURE_FLAG(NAME) bool NAME() const
// Takes the key only because each row passes three arguments; the interface itself never uses it.
// The closing semicolon is part of the macro, so the rows need no separators. The row for TOKEN
// becomes "virtual OptionalText TOKEN() const = 0;".
#define TUMLET_SETTING_GETTER(KIND, NAME, key) virtual TUMLET_SETTING_SIGNATURE(KIND, NAME) = 0;

// Every run-time setting of the framework, read through one getter each.
// The URL templates take a descriptor id that replaces their first "^"
// (-1 leaves the template as it is).
class ISettingsConstants {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.registryService.interfaces::ISettingsConstants";
    // Virtual so that an implementation can be destroyed through a pointer to this interface.
    virtual ~ISettingsConstants() = default;

    // Declares a pure virtual getter for each row, so a class that misses one stays abstract and
    // cannot be created. The signature macros are left defined afterwards because
    // SettingConstants.hpp builds its overrides from them.
    TUMLET_SETTINGS(TUMLET_SETTING_GETTER)
    // The server keys asked of the client registry, in order.
    virtual const std::vector<std::string>& AMF_SETTINGS_TO_PARSE() const = 0;
};

}  // namespace services::registryService::interfaces
