/*
 * Derives asset folders and URL templates from two base addresses and writes them into the table.
 * The bases are read through the settings controller, so an empty one counts as unset, while
 * results go straight into the table passed in. It has to run after the other sources, because it
 * needs their SITE_URL and ASSETS_URL and replaces entries of the same names.
 */
#include "services/registryService/settingSource/PathSettings.hpp"

#include "platform/base/Text.hpp"
#include "services/registryService/constant/SettingConstants.hpp"
#include "services/registryService/controller/SettingsController.hpp"

namespace services::registryService::settingSource {

using Keys = constant::SettingConstants::Keys;

// Cuts the last dotted part: "3.12.7" gives "3.12". A version without a dot gives an empty text.
std::string PathSettings::shortVersion(const std::string& versionNumber) {
    auto dot = versionNumber.rfind('.');
    return dot == std::string::npos ? std::string() : versionNumber.substr(0, dot);
}

void PathSettings::applySettings(SettingsTable& table, const std::string& versionNumber, bool isDevice) const {
    namespace text = platform::base::text;
    const std::string ext = constant::SettingConstants::LIBRARY_EXTENSION;
    const std::string extLower = text::toLower(ext);
    const std::string extUpper = text::toUpper(ext);
    auto read = [this](const char* key) { return reader_->getSetting(key); };
    auto write = [&table](const char* key, std::string value) { table[key] = std::move(value); };

    // Off a device the root is a constant, so the folders are written whether or not SITE_URL is
    // set.
    std::optional<std::string> rootFolder = isDevice ? read(Keys::SITE_URL) : std::optional<std::string>(OFF_DEVICE_ROOT);
    if (rootFolder) {
        std::string root = *rootFolder;
        // Emptiness is tested first because back() on an empty string is undefined. With "alib" as
        // extension, both "site" and "site/" lead to the folder "site/ALIB/".
        if (root.empty() || root.back() != '/') root += "/";
        const std::string folder = root + extUpper + "/";
        write(Keys::LEGACY_ASSET_FOLDER, folder);
        write(Keys::LEGACY_L10N, root + "XML/L10N/");
        write(Keys::LEGACY_HELP, root + "XML/HELP/");
        write(Keys::LEGACY_ITEMS, folder + "ITEMS/");
        write(Keys::LEGACY_PETS, folder + "PETS/");
        write(Keys::LEGACY_CHAT_XML, folder + "VIEWS/Chat/xml/");
        write(Keys::LEGACY_QUESTS, folder + "QUESTS/");
        write(Keys::DEVICE_ASSETS, root + "mobile-assets/" + shortVersion(versionNumber) + "/subApplications/");
        write(Keys::STANDALONE_GAME_ASSETS, STANDALONE_GAME_ASSETS);
        write(Keys::WEB_ASSETS, root + "subApplications/");
        write(Keys::ITEMS, folder + "ITEMS/");
        write(Keys::PETS, folder + "PETS/");
        write(Keys::HOSTS, folder + "hosts/");
    } else {
        // This path does not depend on the root, so it is written even when a device has no
        // SITE_URL.
        write(Keys::STANDALONE_GAME_ASSETS, STANDALONE_GAME_ASSETS);
    }

    // Without ASSETS_URL none of the templates or asset domains are written, so their getters give
    // null unless another source set them.
    if (auto assets = read(Keys::ASSETS_URL)) {
        const std::string assetDomain = *assets + "/";
        const std::string itemDomain = assetDomain + extLower + "/item/";
        const std::string petDomain = assetDomain + extLower + "/pet/";
        // The "^" stays in the stored text; getSetting puts the descriptor id there on each read.
        // Only the first one is replaced, so the base address must not contain a "^" itself.
        write(Keys::PET_SKELETON_URL, petDomain + "skeleton/" + "^/skeleton." + extLower);
        write(Keys::PET_ICON_URL, petDomain + "^/emotions." + extLower);
        write(Keys::PET_SKIN_URL, petDomain + "^/skin." + extLower);
        write(Keys::ITEM_ICON_URL, itemDomain + "^/icon.png");
        write(Keys::ITEM_URL, itemDomain + "^/item." + extLower);
        write(Keys::CHARACTER_URL, itemDomain + "^/character." + extLower);
        write(Keys::ASSET_DOMAIN_ITEMS, itemDomain);
        write(Keys::ASSET_DOMAIN, assetDomain);
        write(Keys::ASSET_DOMAIN_PETS, petDomain);
    }
}

}  // namespace services::registryService::settingSource
