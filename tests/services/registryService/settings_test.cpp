/*
 * Checks how settings are stored, derived and read, with no network involved. Most tests seed the
 * controller's table by hand, let the controller fill in the paths it can work out, and read the
 * results through SettingConstants, which looks at that same table. Seeds for derived paths have
 * to go in before the fill, since the site and asset addresses are the bases the paths are built
 * on. The last two tests need no controller: they call AMFSettings directly, once to turn a table
 * into the request tree and once to pull single values out of an answer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Core.hpp"
#include "platform/base/Text.hpp"
#include "platform/base/Trace.hpp"
#include "services/registryService/constant/SettingConstants.hpp"
#include "services/registryService/controller/SettingsController.hpp"
#include "services/registryService/settingSource/AMFSettings.hpp"

using platform::base::Value;
using services::registryService::constant::SettingConstants;
using services::registryService::controller::RegistryLinks;
using services::registryService::controller::SettingsController;
using services::registryService::settingSource::AMFSettings;
using Keys = SettingConstants::Keys;

namespace {

// Neither address ends in a slash, so the expected paths add it themselves.
const std::string SITE = "https://site.example.test";
const std::string ASSETS = "https://assets.example.test";
const std::string EXT = SettingConstants::LIBRARY_EXTENSION;

// A controller whose table is seeded by hand and filled without network.
struct Fixture {
    // The order of the members matters. The controller holds a bare pointer to the core and the
    // constants hold one to the controller; members are destroyed in reverse, so each user goes
    // before what it points to.
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    bool device = true;
    int completions = 0;
    std::unique_ptr<SettingsController> controller;
    std::unique_ptr<SettingConstants> setting;

    explicit Fixture(bool onDevice = true, std::string version = "1.0.1") : device(onDevice) {
        // The version is in place before the controller is made, as it becomes part of the device
        // asset path.
        core->setVersionNumber(version);
        RegistryLinks links;
        // Both callbacks capture this, so a Fixture has to stay where it was built: a moved or
        // copied one would leave them pointing at the old object.
        links.isDevice = [this] { return device; };
        controller = std::make_unique<SettingsController>(core.get(), [this] { ++completions; }, links);
        setting = std::make_unique<SettingConstants>(controller.get());
    }
    // Writes straight into the table, past any rule about which source wins. Seeding nullopt
    // stores an entry with no value, which is not the same as having no entry.
    void seed(const std::string& key, std::optional<std::string> v) { controller->tableForTests()[key] = std::move(v); }
    void fill() { controller->rerieveSettings(); }
};

}  // namespace

TEST(SettingConstants, KeyTextsAndServerKeyOrder) {
    EXPECT_STREQ(Keys::API_URL, "service.api.url");
    EXPECT_STREQ(Keys::ITEM_URL, "getItemURL");
    EXPECT_STREQ(Keys::ERROR_REPORTING, "errorreporting");
    Fixture f;
    const auto& list = f.setting->AMF_SETTINGS_TO_PARSE();
    ASSERT_EQ(list.size(), 17u);
    // The addresses are compared: each call must return the same list and not a new copy, so a
    // reference to it stays good.
    EXPECT_EQ(&list, &f.setting->AMF_SETTINGS_TO_PARSE());
    EXPECT_EQ(list.front(), "service.ads.main.url");
    EXPECT_EQ(list[2], "service.api.url");
    EXPECT_EQ(list[14], "settings.isCE");
    EXPECT_EQ(list.back(), "service.ads.mobile.vast_tag");
}

TEST(SettingConstants, UnsetAndEmptyReadAsNullWithOneTrace) {
    Fixture f;
    f.seed(Keys::ADS_URL, "");
    f.seed(Keys::VAST_ID, std::nullopt);
    // Catches the trace lines from here on, so that the reads below can be counted.
    platform::base::CapturingTraceSink traces;
    EXPECT_EQ(f.setting->ADS_URL(), std::nullopt);
    EXPECT_EQ(f.setting->VAST_ID(), std::nullopt);
    EXPECT_EQ(f.setting->USERNAME(), std::nullopt);
    // Three kinds of unset are read once each: an empty text, a stored null and a key that was
    // never seeded. Each read leaves exactly one line.
    EXPECT_EQ(traces.lines().size(), 3u);
    EXPECT_TRUE(traces.contains("[RegistryService] Value for 'service.ads.main.url' is not set"));
    EXPECT_TRUE(traces.contains("[RegistryService] Value for 'userName' is not set"));
    f.seed(Keys::ESTORE_DOMAIN, "https://store");
    // Both names read the same entry, so seeding the one key is enough for the two.
    EXPECT_EQ(f.setting->ESTORE_URL(), "https://store");
    EXPECT_EQ(f.setting->ESTORE_DOMAIN(), "https://store");
}

TEST(SettingConstants, FlagsAndTemplates) {
    // The two flags follow different rules. The ad blocker flag is on for exactly "1", so "true"
    // and "01" leave it off. The other is on for any text that is not empty, so even "0" and
    // "false" turn it on.
    struct {
        std::optional<std::string> value;
        bool adBlocker, ce;
    } cases[] = {{"1", true, true}, {"true", false, true}, {"01", false, true}, {"0", false, true},
                 {"false", false, true}, {"", false, false}, {std::nullopt, false, false}};
    for (const auto& c : cases) {
        Fixture f;
        f.seed(Keys::IS_AD_BLOCKER_ENABLED, c.value);
        f.seed(Keys::IS_CE, c.value);
        EXPECT_EQ(f.setting->IS_AD_BLOCKER_ENABLED(), c.adBlocker) << c.value.value_or("<null>");
        EXPECT_EQ(f.setting->IS_CE(), c.ce) << c.value.value_or("<null>");
    }
    Fixture f;
    f.seed(Keys::ITEM_URL, "a/^/b^");
    EXPECT_EQ(f.setting->ITEM_URL(1234), "a/1234/b^");  // the first "^" only
    EXPECT_EQ(f.setting->ITEM_URL(-5), "a/-5/b^");
    // -1 means that no id was given, the same as calling without an argument, and the template
    // comes back whole. Other negative numbers are put in like any id, as -5 shows.
    EXPECT_EQ(f.setting->ITEM_URL(-1), "a/^/b^");
    EXPECT_EQ(f.setting->ITEM_URL(), "a/^/b^");
    f.seed(Keys::SITE_URL, "no caret");
    // An id given for a text without a caret changes nothing: the text comes back as it is.
    EXPECT_EQ(f.controller->getSetting(Keys::SITE_URL, 7), "no caret");
}

TEST(PathSettings, DerivedOnADevice) {
    // The site address is tried with and without a final slash. Both must give the same paths with
    // a single slash, hence one set of expected values for the two.
    for (std::string site : {SITE, SITE + "/"}) {
        Fixture f(true);
        f.seed(Keys::SITE_URL, site);
        f.seed(Keys::ASSETS_URL, ASSETS);
        // A value already in a derived key does not survive the fill; the path is worked out and
        // written over it.
        f.seed(Keys::DEVICE_ASSETS, "stale");
        f.fill();
        EXPECT_EQ(f.completions, 1);
        const std::string root = SITE + "/";
        // The legacy folder uses the extension in capitals, while the asset paths further down use
        // it as it stands. On a server that tells the cases apart these are different folders.
        const std::string folder = root + platform::base::text::toUpper(EXT) + "/";
        EXPECT_EQ(f.setting->LEGACY_ASSET_FOLDER(), folder) << site;
        EXPECT_EQ(f.setting->LEGACY_L10N(), root + "XML/L10N/");
        EXPECT_EQ(f.setting->LEGACY_HELP(), root + "XML/HELP/");
        EXPECT_EQ(f.setting->LEGACY_ITEMS(), folder + "ITEMS/");
        EXPECT_EQ(f.setting->LEGACY_PETS(), folder + "PETS/");
        EXPECT_EQ(f.setting->LEGACY_CHAT_XML(), folder + "VIEWS/Chat/xml/");
        EXPECT_EQ(f.setting->LEGACY_QUESTS(), folder + "QUESTS/");
        EXPECT_EQ(f.setting->DEVICE_ASSETS(), root + "mobile-assets/1.0/subApplications/");
        // This path does not depend on the site address; it is the same on and off a device.
        EXPECT_EQ(f.setting->STANDALONE_GAME_ASSETS(), "./subApplications/");
        EXPECT_EQ(f.setting->WEB_ASSETS(), root + "subApplications/");
        EXPECT_EQ(f.setting->ITEMS(), folder + "ITEMS/");
        EXPECT_EQ(f.setting->PETS(), folder + "PETS/");
        EXPECT_EQ(f.setting->HOSTS(), folder + "hosts/");

        // Item and pet paths are built on the asset address and not on the site, with the id put
        // in where the template has its caret: 1234 gives item/1234/icon.png.
        const std::string item = ASSETS + "/" + EXT + "/item/";
        const std::string pet = ASSETS + "/" + EXT + "/pet/";
        EXPECT_EQ(f.setting->ITEM_ICON_URL(1234), item + "1234/icon.png");
        EXPECT_EQ(f.setting->ITEM_URL(7), item + "7/item." + EXT);
        EXPECT_EQ(f.setting->CHARACTER_URL(7), item + "7/character." + EXT);
        EXPECT_EQ(f.setting->PET_SKELETON_URL(3), pet + "skeleton/3/skeleton." + EXT);
        EXPECT_EQ(f.setting->PET_ICON_URL(3), pet + "3/emotions." + EXT);
        EXPECT_EQ(f.setting->PET_SKIN_URL(3), pet + "3/skin." + EXT);
        EXPECT_EQ(f.setting->ASSET_DOMAIN(), ASSETS + "/");
        EXPECT_EQ(f.setting->ASSET_DOMAIN_ITEMS(), item);
        EXPECT_EQ(f.setting->ASSET_DOMAIN_PETS(), pet);
    }
}

TEST(PathSettings, DerivedOffADeviceAndOddVersions) {
    Fixture f(false, "7");
    f.seed(Keys::SITE_URL, SITE);
    f.seed(Keys::ASSETS_URL, ASSETS);
    f.seed(Keys::STANDALONE_GAME_ASSETS, "elsewhere");
    f.fill();
    // Off a device the site address is ignored, although it was seeded, and paths start from the
    // parent folder instead.
    EXPECT_EQ(f.setting->WEB_ASSETS(), "./../subApplications/");
    EXPECT_EQ(f.setting->LEGACY_HELP(), "./../XML/HELP/");
    EXPECT_EQ(f.setting->DEVICE_ASSETS(), "./../mobile-assets//subApplications/");  // no "." in the version
    // The seeded "elsewhere" is replaced as well, so this setting cannot be overridden from the
    // table before a fill.
    EXPECT_EQ(f.setting->STANDALONE_GAME_ASSETS(), "./subApplications/");

    // A device without a site URL and no asset URL: only what has a base.
    Fixture bare(true);
    bare.fill();
    // The fill completes even when there is almost nothing to derive.
    EXPECT_EQ(bare.completions, 1);
    EXPECT_EQ(bare.setting->STANDALONE_GAME_ASSETS(), "./subApplications/");
    // Without a base the setting stays null. A path lacking its front part would look usable and
    // point to the wrong place.
    EXPECT_EQ(bare.setting->DEVICE_ASSETS(), std::nullopt);
    EXPECT_EQ(bare.setting->ITEM_URL(1), std::nullopt);
}

TEST(AMFSettings, RequestTreeFromSetServerKeys) {
    services::registryService::settingSource::SettingsTable table;
    table[Keys::API_URL] = "https://api/";
    table[Keys::SITE_URL] = "https://site";
    table[Keys::ASSETS_URL] = "https://assets";
    table[Keys::ADS_URL] = "m";
    table[Keys::ADS_DYK_URL] = "d";
    table[Keys::IS_CE] = "1";
    table[Keys::VAST_ID] = "";              // empty: left out
    table[Keys::VAST_TAG] = std::nullopt;  // null: left out
    table[Keys::USERNAME] = "not a server key";
    Value tree = AMFSettings::buildRequestTree(table);
    // The first part of each key is dropped and the rest becomes nested nodes:
    // "service.ads.main.url" turns into ads, main, url, and "settings.isCE" into a plain isCE at
    // the top. Keys with a common start share a node, so both ads addresses end up under one ads
    // object.
    Value expected = Value::object({{"ads", Value::object({{"main", Value::object({{"url", "m"}})}, {"url", "d"}})},
                                    {"api", Value::object({{"url", "https://api/"}})},
                                    {"assets", Value::object({{"url", "https://assets"}})},
                                    {"site", Value::object({{"url", "https://site"}})},
                                    {"isCE", "1"}});
    EXPECT_TRUE(tree.deepEquals(expected));
    // An empty table gives an empty object and not null, so the request still has a tree to send.
    EXPECT_TRUE(AMFSettings::buildRequestTree({}).deepEquals(Value::object()));
}

TEST(AMFSettings, PullsTruthyLeavesByDottedKey) {
    // The leaves are chosen around the truthiness rule: 30, true and 0.5 count as values, while 0,
    // an empty text and false do not.
    Value result = Value::object(
        {{"service", Value::object({{"api", Value::object({{"url", "https://api/"}})},
                                    {"sfxnotification", Value::object({{"pingInterval", 30},
                                                                       {"enabled", true},
                                                                       {"lobby", 0},
                                                                       {"url", ""},
                                                                       {"delayBetweenRequests", false}})},
                                    {"ads", "not an object"}})},
         {"settings", Value::object({{"isCE", 0.5}})}});
    // A key is followed one part at a time, and the walk gives null where a part is missing or is
    // not an object. For "service.ads.main.url" it stops at ads, which is text here. Leaves that
    // pass are turned into text, so 0.5 becomes "0.5".
    struct {
        const char* key;
        std::optional<std::string> expected;
    } cases[] = {{"service.api.url", "https://api/"},
                 {"service.sfxnotification.pingInterval", "30"},
                 {"service.sfxnotification.enabled", "true"},
                 {"service.sfxnotification.lobby", std::nullopt},
                 {"service.sfxnotification.url", std::nullopt},
                 {"service.sfxnotification.delayBetweenRequests", std::nullopt},
                 {"service.ads.main.url", std::nullopt},
                 {"service.missing.url", std::nullopt},
                 {"settings.isCE", "0.5"}};
    for (const auto& c : cases) EXPECT_EQ(AMFSettings::pullValue(result, c.key), c.expected) << c.key;
    // The answer as a whole may also be of the wrong kind. Null, a text and a list each give null
    // for the key instead of failing.
    EXPECT_EQ(AMFSettings::pullValue(Value(nullptr), "service.api.url"), std::nullopt);
    EXPECT_EQ(AMFSettings::pullValue(Value("text"), "service.api.url"), std::nullopt);
    EXPECT_EQ(AMFSettings::pullValue(Value::array({1, 2}), "service.api.url"), std::nullopt);
}
