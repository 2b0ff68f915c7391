// Asset groups: the shipped maps of the stand-alone game, maps that fail,
// members that fail, and how assets are handed out.
#include "AssetFixture.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "platform/sound/Sound.hpp"
#include "services/assetLoaderService/AssetLoaderObject.hpp"
#include "support/AssetFiles.hpp"

namespace assettest {
namespace {

using als::AssetLoaderObject;
namespace display = platform::display;

// A descriptor entry "subApplication" with the given attributes.
struct Entry {
    std::unique_ptr<platform::xml::XmlDocument> doc;
    // The attributes are raw XML text, so the caller supplies the quotes, as in name="game-base".
    explicit Entry(const std::string& attributes) {
        doc = platform::xml::XmlDocument::parse("<subApplication " + attributes + "/>", nullptr);
    }
    platform::xml::XmlNode node() const { return doc->root(); }
};

// Holds one log and the current group. Each test makes a group, loads it to its end and then looks
// at the log, the group and the recorded pages.
struct Groups : AssetFixture {
    EventLog log;
    std::shared_ptr<als::interfaces::IAssetLoaderObject> group;

    void SetUp() override {
        AssetFixture::SetUp();
        // Set once the service has started but before a group exists, so the flag is in place for
        // each group's map lookup.
        device->standalone = true;
    }
    void TearDown() override {
        // The listener writes into this fixture's log, so it comes off first in case something
        // else still holds the group.
        if (group) log.forget(*group);
        AssetFixture::TearDown();
    }
    // Replaces the current group without detaching the log from the old one; a test that makes a
    // second group calls log.forget first. The view ID turns up again in page names, such as
    // "subapp-4289".
    std::shared_ptr<als::interfaces::IAssetLoaderObject> make(uint32_t viewId, const std::string& attributes) {
        Entry entry(attributes);
        group = service->createAssetLoaderObject(viewId, entry.node());
        log.listen(*group, {GROUP_EVENTS[0], GROUP_EVENTS[1], GROUP_EVENTS[2], GROUP_EVENTS[3]});
        return group;
    }
    // Looks at whatever the log holds, so endings of an earlier round count as well until the ids
    // are cleared.
    bool ended() const {
        return log.count(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED) + log.count(AssetLoaderEvent::ALS_ASSET_GROUP_NOT_LOADED) >
               0;
    }
    void loadAndWait(const std::string& location = "") {
        group->loadAssets(location);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(clock.runUntil([this] { return ended(); }));
        // Settling after the ending gives a second ending or a late member event the chance to
        // arrive, which is what makes the exact counts in the tests meaningful.
        ASSERT_TRUE(clock.settle(true)) << "work handed to other threads never came back";  // nothing more may come
    }
    // Writes files under a fresh application folder.
    testsupport::TempDir app;
    // Moves the application folder from the shipped data to the temporary one, so shipped maps are
    // out of reach from the first write on. The next test's SetUp moves it back.
    void write(const std::string& name, const std::string& content) {
        platform::fs::setApplicationDirectory(app.path());
        ASSERT_TRUE(platform::fs::writeFile(app.path() / name, std::string_view(content)));
    }
};

TEST_F(Groups, TheGamesShippedGroupLoadsEveryFileAndHandsOutAssetsOfTheirKind) {
    make(1025, R"(name="vozizid-oru")");
    loadAndWait();
    EXPECT_EQ(log.count(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED), 1);
    EXPECT_EQ(log.count(AssetLoaderEvent::ALS_ASSET_FILE_IN_GROUP_NOT_LOADED), 0);
    // The number of members in the shipped map as loaded on a device; it has to change along with
    // that map.
    EXPECT_EQ(group->assetFilesAmount(), 74);
    EXPECT_EQ(group->assetFilesLoaded(), 74);
    EXPECT_EQ(group->percentLoaded(), 100);
    auto& object = dynamic_cast<AssetLoaderObject&>(*group);
    EXPECT_EQ(object.mapLocation(), "./subApplications/vozizid-oru/assetmap.json");
    EXPECT_FALSE(object.assetMap().getSectionByName("Content"));

    // A library asked for by its asset name alone gives its clip; with a second name it gives the
    // object of that name inside the library.
    auto library = group->getAsset("assets").asRefOf<display::MovieClip>();
    ASSERT_TRUE(library);
    EXPECT_TRUE(group->getAsset("assets", "cursor").asRefOf<display::DisplayObject>());
    auto picture = group->getAsset("molecules").asRefOf<display::Bitmap>();
    ASSERT_TRUE(picture && picture->bitmapData());
    EXPECT_GT(picture->bitmapData()->width(), 0);
    auto atlas = group->getAsset("game.xml");
    // A text asset is handed out as a plain string even when it holds XML, so the test parses it
    // to show that it arrived whole.
    ASSERT_TRUE(atlas.isString());
    EXPECT_TRUE(platform::xml::XmlDocument::parse(atlas.asString(), nullptr));
    EXPECT_TRUE(group->getAsset("16Tumlet_sm_sound").asRefOf<platform::sound::Sound>());
    EXPECT_TRUE(group->getAsset("beep").asRefOf<platform::sound::Sound>());
    EXPECT_EQ(group->getAssetMapProperty("SubAppName").value_or(""), "vozizid-oru");
    EXPECT_EQ(group->getAssetMapProperty("SubAppId").value_or(""), "1025");
    EXPECT_EQ(group->getAssetMapProperty("LayoutPosition").value_or(""), "MAIN_POS");
    // A missing property gives an empty optional and a report, whereas the numeric accessor below
    // answers -1.
    EXPECT_FALSE(group->getAssetMapProperty("screenResX"));
    EXPECT_TRUE(hasReport("SEV_3_ERROR Couldn't find screenResX asset map property for sub-app 1025"));
    EXPECT_EQ(object.assetMap().screenResX(), -1);
}

// This map has one member, a library, so its Skin section exists and its Sound section does not.
TEST_F(Groups, TheGameBasesShippedGroupHoldsItsLibrary) {
    make(4289, R"(name="game-base")");
    loadAndWait();
    EXPECT_EQ(log.count(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED), 1);
    EXPECT_EQ(group->assetFilesAmount(), 1);
    auto& map = dynamic_cast<AssetLoaderObject&>(*group).assetMap();
    EXPECT_TRUE(map.getSectionByName("Skin"));
    EXPECT_FALSE(map.getSectionByName("Sound"));
    EXPECT_TRUE(group->getAsset("gameAsset").asRefOf<display::MovieClip>());
    EXPECT_TRUE(group->getAssetClass("gameAsset", "CloseButtonUpState"));
    EXPECT_TRUE(group->getAsset("gameAsset", "soundBtn").asRefOf<display::MovieClip>());
    // The classic bar's label pieces and icon are pictures of the library's
    // content, drawn anew for each ask; a name it does not hold is counted.
    for (const char* name : {"buttonLeft", "buttonCenterFill", "buttonRight", "zuzerodi"}) {
        auto picture = group->getBitmapAsset("gameAsset", std::string(name));
        ASSERT_TRUE(picture && picture->bitmapData()) << name;
        EXPECT_GT(picture->bitmapData()->width(), 0) << name;
        // The first picture is still held here, so its pixel data cannot have been freed and its
        // address used again; different pointers do mean separate data.
        EXPECT_NE(picture->bitmapData(), group->getBitmapAsset("gameAsset", std::string(name))->bitmapData());
    }
    // The two end pieces of the bar must be equally high to line up.
    EXPECT_EQ(group->getBitmapAsset("gameAsset", std::string("buttonLeft"))->bitmapData()->height(),
              group->getBitmapAsset("gameAsset", std::string("buttonRight"))->bitmapData()->height());
    // The name itself exists: getAsset found soundBtn as a clip above. The null means that no
    // picture can be made from it, and the page counts that.
    EXPECT_FALSE(group->getBitmapAsset("gameAsset", std::string("soundBtn")));
    EXPECT_TRUE(hasPage("/AssetLoaderService/bitmap-asset-is-null-for-subapp-4289-for-asset: gameAsset, soundBtn"));
}

// Off the device a Content section appears that the device run did not have, which takes the
// member count from 74 to 75.
TEST_F(Groups, OffTheDeviceTheContentLibraryIsAddedAndItsFailureIsCountedNotFatal) {
    device->device = false;
    make(1025, R"(name="vozizid-oru")");
    loadAndWait();
    EXPECT_EQ(group->assetFilesAmount(), 75);
    EXPECT_EQ(log.count(AssetLoaderEvent::ALS_ASSET_FILE_IN_GROUP_NOT_LOADED), 1);
    EXPECT_EQ(log.count(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED), 1);
    // The failed member is announced before the group's ending, and the group still ends as
    // loaded.
    EXPECT_EQ(log.ids.back(), AssetLoaderEvent::ALS_ASSET_GROUP_LOADED);
    auto content = dynamic_cast<AssetLoaderObject&>(*group).assetMap().getSectionByName("Content");
    ASSERT_TRUE(content);
    // Folder and file name are both the group's name. Unlike the map location, this path has no
    // leading "./".
    EXPECT_EQ(content->getSubSectionByName("content")->sourceURL, "subApplications/vozizid-oru/vozizid-oru.alib");
    EXPECT_TRUE(group->getAsset("content").isNull());
    // Progress is heard on a device only.
    EXPECT_EQ(group->percentLoaded(), 0);
}

TEST_F(Groups, MapsThatCannotBeReadEndTheGroup) {
    // Three of the four cases get a file; "missing" is deliberately left without one. "empty" has
    // an empty section and a null one, and "other" has no AssetMap at all.
    write("subApplications/broken/assetmap.json", "{ not json");
    write("subApplications/empty/assetmap.json", R"({"AssetMap": {"Skin": [], "Text": null}})");
    write("subApplications/other/assetmap.json", R"({"screenResX": "1024px", "Nothing": 1})");
    struct Case {
        const char* name;
        const char* event;
        const char* reason;
    } cases[] = {
        {"missing", AssetLoaderEvent::ALS_ASSET_GROUP_NOT_LOADED, "assetMap is not loaded"},
        {"broken", AssetLoaderEvent::ALS_ASSET_GROUP_NOT_LOADED, "assetMap is null"},
        {"empty", AssetLoaderEvent::ALS_ASSET_GROUP_LOADED, nullptr},
        {"other", AssetLoaderEvent::ALS_ASSET_GROUP_LOADED, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // On the first round there is no group yet. Later the old group is detached before make
        // replaces it.
        if (group) log.forget(*group);
        // Without this the previous ending would satisfy ended() at once, and the exact comparison
        // below would see old events.
        log.ids.clear();
        make(7, std::string("name=\"") + c.name + "\"");
        loadAndWait();
        // The whole log is compared, so a map without members must bring a single ending and no
        // progress event.
        EXPECT_EQ(log.ids, std::vector<std::string>{c.event});
        if (c.reason) {
            // Pages and traces pile up over the rounds, but the two failing cases have different
            // reasons, so neither can pass on the other's page.
            EXPECT_TRUE(hasPage(std::string("/AssetLoaderService/asset-map/") + c.reason));
            EXPECT_TRUE(traces.contains(std::string("Asset Map: ") + c.reason));
        } else {
            EXPECT_EQ(group->assetFilesAmount(), 0);
            EXPECT_TRUE(traces.contains("[processAssetMapSubSections] No png files in the asset map, continuing on"));
        }
    }
    // The group is still the one from the last round, "other", whose "1024px" is read as the
    // number 1024.
    EXPECT_EQ(dynamic_cast<AssetLoaderObject&>(*group).assetMap().screenResX(), 1024);
}

TEST_F(Groups, AGroupWithoutANameOnlyReports) {
    // Created without a descriptor, so there is no name to build a map path from, and the ID is 0,
    // as the report shows. make cannot be used, so the log is attached by hand.
    group = service->createAssetLoaderObject();
    log.listen(*group, {GROUP_EVENTS[0], GROUP_EVENTS[1], GROUP_EVENTS[2], GROUP_EVENTS[3]});
    group->loadAssets();
    // No ending is sent for such a group, so loadAndWait would fail on its first wait; settling
    // shows that nothing comes later either.
    ASSERT_TRUE(clock.settle(true)) << "work handed to other threads never came back";
    EXPECT_TRUE(log.ids.empty());
    EXPECT_TRUE(hasReport("SEV_3_ERROR Failed to locate the View name by ID: 0"));
    EXPECT_TRUE(hasPage("/AssetLoaderService/failed-to-locate-view-by-id: 0"));
    EXPECT_FALSE(group->getAssetMapProperty("SubAppName"));
}

TEST_F(Groups, EveryMemberFailingStillCompletesOnce) {
    // None of the five sources is written. Four of them fail: the picture, the library, the text
    // and the .bin file, whose type the loader does not know.
    write("subApplications/gone/assetmap.json", R"({"AssetMap": {
        "Skin": [{"AssetName": "a", "Source": "[remote]gone/a.png"}, {"AssetName": "b", "Source": "[remote]gone/b.alib"}],
        "Text": [{"AssetName": "c", "Source": "[remote]gone/c.xml"}, {"AssetName": "d", "Source": "[remote]gone/d.bin"}],
        "Sound": [{"AssetName": "e", "Source": "[remote]gone/e.mp3"}]}})");
    make(9, R"(name="gone")");
    loadAndWait();
    // The sound never fails: an empty sound.
    EXPECT_EQ(log.count(AssetLoaderEvent::ALS_ASSET_FILE_IN_GROUP_NOT_LOADED), 4);
    // The group's ending says that each member has ended, not that each one succeeded.
    EXPECT_EQ(log.count(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED), 1);
    EXPECT_EQ(log.ids.back(), AssetLoaderEvent::ALS_ASSET_GROUP_LOADED);
    // Failed members count as loaded too: four failures and the empty sound make 5.
    EXPECT_EQ(group->assetFilesLoaded(), 5);
    EXPECT_TRUE(group->getAsset("a").isNull());
    EXPECT_EQ(group->getAsset("e").asRefOf<platform::sound::Sound>()->length(), 0);
}

// Stands for a game's main class that is linked into the program. It is registered with "::"
// before the class name, while the test asks for it with a dot; both forms must lead to the same
// class.
struct Compiled : platform::base::Object {
    static constexpr const char* QUALIFIED_NAME = "com.example.game::Main";
};

TEST_F(Groups, AssetsByNameByLibraryAndByInstance) {
    // The class has to be registered before the group is loaded, because finding it is what lets
    // the group skip its Content section.
    platform::reflect::ClassRegistry::instance().registerClass(platform::reflect::classInfo<Compiled>());
    // Spin is placed under both Screen and Audio, so one four-frame clip can show how the two are
    // treated. Chip holds nothing but a drawn shape, and Badge is a picture kept inside the
    // library.
    const char* description = R"({"root": "Root", "symbols": [
        {"name": "Root", "type": "clip", "children": [
            {"name": "screen", "symbol": "Screen"}, {"name": "audio", "symbol": "Audio"},
            {"name": "chip", "symbol": "Chip"}]},
        {"name": "Screen", "type": "clip", "children": [{"name": "spinner", "symbol": "Spin"}]},
        {"name": "Audio", "type": "clip", "children": [{"name": "tune", "symbol": "Spin"}]},
        {"name": "Spin", "type": "clip", "frames": 4},
        {"name": "Chip", "type": "clip", "children": [
            {"shape": {"kind": "ellipse", "width": 10, "height": 6, "color": "#FF0000"}}]},
        {"name": "Badge", "type": "bitmap", "blob": "badge.png"}]})";
    // Badge is 7 wide and 3 high; the unequal sides let the height check below notice swapped
    // dimensions.
    auto lib = testsupport::alibBytes(description, {{"badge.png", testsupport::pngBytes(7, 3, 0xFF00FF00)}});
    write("subApplications/demo/device-assets/demo.alib", std::string(lib.begin(), lib.end()));
    auto png = testsupport::pngBytes(2, 2, 0xFFFFFFFF);
    write("subApplications/demo/device-assets/pic.png", std::string(png.begin(), png.end()));
    write("subApplications/demo/device-assets/notes.xml", "<notes/>");
    // The map mixes its edge cases: one resolution as a number and one as a string, "pic" listed
    // twice, "lib" in two sections, and a Content source that does not exist and would count as a
    // failure if it were loaded.
    write("subApplications/demo/assetmap.json", R"({"screenResX": 800, "screenResY": "600", "AssetMap": {
        "Content": [{"AssetName": "code", "Source": "[remote]demo/device-assets/missing.alib"}],
        "Skin": [{"AssetName": "lib", "Source": "[remote]demo/device-assets/demo.alib"},
                 {"AssetName": "pic", "Source": "[remote]demo/device-assets/pic.png"},
                 {"AssetName": "pic", "Source": "[remote]demo/device-assets/pic.png"}],
        "Text": [{"AssetName": "notes.xml", "Source": "[remote]demo/device-assets/notes.xml"},
                 {"AssetName": "lib", "Source": "[remote]demo/device-assets/notes.xml"}]}})");
    // The main class is compiled in: the Content section is skipped.
    make(12, R"(name="demo" mainClass="com.example.game.Main")");
    loadAndWait();
    ASSERT_EQ(log.count(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED), 1);
    // The four are the library, one picture, notes.xml and the text that is also called "lib"; the
    // same name in another section is a separate member.
    EXPECT_EQ(group->assetFilesAmount(), 4);  // the repeated "pic" once
    EXPECT_EQ(log.count(AssetLoaderEvent::ALS_ASSET_FILE_IN_GROUP_NOT_LOADED), 0);

    // With the Content section skipped, "content" is answered with an instance of the compiled
    // class.
    EXPECT_TRUE(group->getAsset("content").asRefOf<Compiled>());
    // The library has no such symbol, so the full class name is resolved from the compiled
    // classes.
    EXPECT_TRUE(group->getAsset("lib", "com.example.game.Main").asRefOf<Compiled>());
    // "Skin" before "Text".
    EXPECT_TRUE(group->getAsset("lib").asRefOf<display::MovieClip>());
    EXPECT_EQ(group->getAsset("notes.xml").toString(), "<notes/>");
    // A text has nothing inside it to look up, so a second name gives null, and the page names
    // both parts.
    EXPECT_TRUE(group->getAsset("notes.xml", "x").isNull());
    EXPECT_TRUE(hasPage("/AssetLoaderService/loader-is-null-for-subapp-12-for-asset: notes.xml, x"));
    // An empty second name is treated like none, which is why the page ends in "null".
    EXPECT_TRUE(group->getAsset("nothing", "").isNull());
    EXPECT_TRUE(hasPage("/AssetLoaderService/loader-is-null-for-subapp-12-for-asset: nothing, null"));
    // Asking by symbol name gives the bare BitmapData of a bitmap symbol, not a Bitmap around it.
    EXPECT_EQ(group->getAsset("lib", "Badge").asRefOf<display::BitmapData>()->height(), 3);

    // The lower-case "screen" is the instance name of a child of Root; "Screen" is the symbol it
    // is made from.
    auto screen = group->getAsset("lib", "screen").asRefOf<display::MovieClip>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(std::dynamic_pointer_cast<display::MovieClip>(screen->getChildByName("spinner"))->isPlaying());
    auto audio = group->getAsset("lib", "audio").asRefOf<display::MovieClip>();
    ASSERT_TRUE(audio);
    // The same Spin symbol runs under "screen" but stands still here, so the difference comes from
    // the instance that was asked for.
    EXPECT_FALSE(std::dynamic_pointer_cast<display::MovieClip>(audio->getChildByName("tune"))->isPlaying());
    EXPECT_TRUE(group->getAsset("lib", "nobody").isNull());

    EXPECT_TRUE(group->getAssetClass("lib", "Screen"));
    // No asset is called "x", yet the compiled class is found by its full name.
    EXPECT_TRUE(group->getAssetClass("x", "com.example.game.Main"));
    EXPECT_FALSE(group->getAssetClass("notes.xml", "Screen"));

    // Chip has only a shape, and it is drawn into a bitmap of the shape's own width, 10.
    auto chip = group->getBitmapAsset("lib", "chip");
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->bitmapData()->width(), 10);
    // The ellipse is 10 by 6, so (5, 3) is its middle and must be opaque red; a corner would lie
    // outside the ellipse.
    EXPECT_EQ(chip->bitmapData()->getPixel32(5, 3), 0xFFFF0000u);
    // "screen" exists but holds a nested clip, not a shape or a picture, so the answer is null and
    // the page is counted.
    EXPECT_FALSE(group->getBitmapAsset("lib", "screen"));
    EXPECT_TRUE(hasPage("/AssetLoaderService/bitmap-asset-is-null-for-subapp-12-for-asset: lib, screen"));

    // The target of 1600 by 1200 is twice the map's 800 by 600 on both axes, so the shape is kept;
    // the check is on the kind of object that comes back.
    auto scaled = group->getScaledAsset("pic", std::nullopt, false, true, display::Point{1600, 1200});
    ASSERT_TRUE(std::dynamic_pointer_cast<display::Bitmap>(scaled));

    // Only the picture is loaded again.
    log.ids.clear();
    group->reloadPNGAssetsBeforeAwake();
    // The ids were cleared just before, so this waits for the ending of the reload and not for the
    // first one.
    ASSERT_TRUE(clock.runUntil([this] { return ended(); }));
    // The amount covers the current round, here the single picture, while the list of file loads
    // keeps the earlier four and grows to 5.
    EXPECT_EQ(group->assetFilesAmount(), 1);
    EXPECT_EQ(dynamic_cast<AssetLoaderObject&>(*group).fileLoads().size(), 5u);

    // With true the entries stay but the pixels go: "pic" is still a Bitmap, now without bitmap
    // data. The plain destroy after it removes the assets themselves.
    group->destroy(true);
    EXPECT_TRUE(group->getAsset("pic").asRefOf<display::Bitmap>());
    EXPECT_FALSE(group->getAsset("pic").asRefOf<display::Bitmap>()->bitmapData());
    group->destroy();
    EXPECT_TRUE(group->getAsset("lib").isNull());
}

TEST_F(Groups, ADestroyedGroupIgnoresItsLateMap) {
    make(1025, R"(name="vozizid-oru")");
    // The clock has not run yet, so the group is destroyed while its map is still on the way.
    // Settling then delivers the map, and it must not raise an event.
    group->loadAssets();
    group->destroy();
    ASSERT_TRUE(clock.settle(true)) << "work handed to other threads never came back";
    EXPECT_TRUE(log.ids.empty());
}

TEST_F(Groups, ResolutionVariantsAndPathTags) {
    // The table pins both sides of each step: 754 gives @1x and 755 gives @2x, 1538 gives @2x and
    // 1539 gives @3x. A variant too large for the screen is not taken, so 1024 with only @3x
    // offered gives none, while 2048 with only @2x offered makes do with @2x.
    struct Case {
        int side;
        const char* offered;
        const char* prefix;
    } cases[] = {
        {1024, "@1x,@2x,@3x", "@2x"}, {750, "@1x,@2x,@3x", "@1x"}, {754, "@1x,@2x,@3x", "@1x"},
        {755, "@1x,@2x,@3x", "@2x"}, {240, "@1x,@2x,@3x", ""},     {1538, "@1x,@2x,@3x", "@2x"},
        {1539, "@1x,@2x,@3x", "@3x"}, {3000, "@1x,@2x,@3x", "@3x"}, {1024, "@3x", ""},
        {2048, "@2x", "@2x"},         {480, "@1x", "@1x"},           {0, "@1x", ""},
    };
    for (auto& c : cases)
        EXPECT_EQ(AssetLoaderObject::chooseResolutionPrefix(c.side, std::string(c.offered)), c.prefix)
            << c.side << " " << c.offered;
    // No list at all is treated like a list without a fitting entry.
    EXPECT_EQ(AssetLoaderObject::chooseResolutionPrefix(2048, std::nullopt), "");

    // Only the map with the suffix exists, so a group that asked for the plain name would end as
    // not loaded.
    write("subApplications/variant/assetmap@2x.json", R"({"AssetMap": {}})");
    // Both sides lie between 755 and 1538, so @2x is the answer whichever of them is measured.
    device->screen = {1024, 768};
    make(3, R"(name="variant" alternateResolutions="@2x")");
    loadAndWait();
    EXPECT_EQ(dynamic_cast<AssetLoaderObject&>(*group).mapLocation(), "./subApplications/variant/assetmap@2x.json");
    EXPECT_EQ(log.count(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED), 1);

    registry->set(Keys::LEGACY_L10N, "http://site/XML/L10N/");
    log.forget(*group);
    // The screen is unchanged; the empty list alone turns the prefix off. This group is never
    // loaded, since only its path methods are needed.
    make(3, R"(name="variant" alternateResolutions="")");
    auto& object = dynamic_cast<AssetLoaderObject&>(*group);
    EXPECT_EQ(object.determineAssetResolutionPrefix(), "");
    // A path without a tag gets the folder without "./", while [remote] takes the setting as it
    // stands. [l10n] brings the language with it, so a [locale] behind it puts US_EN in twice. No
    // slash is added after a tag, hence "US_ENt.xml", and only the leading [lib] is replaced.
    struct Path {
        const char* source;
        const char* location;
    } paths[] = {
        {"[remote]game/a.png", "./subApplications/game/a.png"},
        {"plain/a.png", "subApplications/plain/a.png"},
        {"plain/[locale]/a.xml", "subApplications/plain/US_EN/a.xml"},
        {"[help]x/help.xml", "x/help.xml"},
        {"[l10n]/[locale]/t.xml", "http://site/XML/L10N/US_EN/US_EN/t.xml"},
        {"[l10n_us_en]t.xml", "http://site/XML/L10N/US_ENt.xml"},
        {"[lib]/[lib]/x.alib", "lib/[lib]/x.alib"},
    };
    for (auto& p : paths) EXPECT_EQ(object.getPathToSource(p.source), p.location) << p.source;
}

}  // namespace
}  // namespace assettest
