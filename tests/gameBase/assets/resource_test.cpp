/*
 * Checks how the media store registers atlases, fonts and sounds and how it answers look-ups, with
 * content supplied through TestStore. Registered items live in a table by key, while atlases also
 * stand in a search list that keeps registration order; several tests show where the two differ.
 * Each test puts its texts, pictures or sounds into the store first and registers them afterwards,
 * because registration reads them at once.
 */
#include "gameBase/assets/Resource.hpp"

#include <gtest/gtest.h>

#include "MediaFixture.hpp"
#include "platform/base/Trace.hpp"
#include "platform/sound/RecordingAudio.hpp"

using mediafixture::atlasXml;
using mediafixture::picture;
using mediafixture::TestStore;

namespace {
struct Store : ::testing::Test {
    std::shared_ptr<platform::sound::RecordingAudio> audio = platform::sound::RecordingAudio::install();
    TestStore store;
    // Both files are stored before registering, since a missing one leaves the key empty. The page
    // is 128 × 128, so regions must fit inside that.
    void addAtlas(const std::string& key, const std::vector<mediafixture::Region>& regions, uint32_t colour) {
        store.texts[key + ".xml"] = atlasXml(regions);
        store.pictures[key + ".png"] = picture(128, 128, colour);
        store.addTextureAtlasToMap(key, key + ".xml", key + ".png");
    }
    // The audio is global, so it is removed again for the tests that follow.
    void TearDown() override { platform::sound::setAudio(nullptr); }
};
}  // namespace

TEST_F(Store, TheNewestStoreIsTheInstance) {
    EXPECT_EQ(gameBase::assets::Resource::instance, &store);
    {
        TestStore other;
        EXPECT_EQ(gameBase::assets::Resource::getInstance(), &other);
    }
    // Destroying the newest store clears the instance; it does not fall back to the older store,
    // which is still alive here.
    EXPECT_EQ(gameBase::assets::Resource::instance, nullptr);
    // Letter case does not hinder "True", but "yes" does not count as true.
    EXPECT_TRUE(gameBase::assets::Resource::parseBoolean("True"));
    EXPECT_FALSE(gameBase::assets::Resource::parseBoolean("yes"));
}

TEST_F(Store, AtlasesAreSearchedInRegistrationOrder) {
    EXPECT_EQ(store.getTexture("atom"), nullptr);
    EXPECT_TRUE(store.getTextures("a").empty());
    addAtlas("one", {{"atom", 0, 0, 10, 10}}, 0xFFFF0000);
    addAtlas("two", {{"atom", 0, 0, 20, 20}, {"bolt", 0, 0, 5, 5}}, 0xFF00FF00);
    auto atom = store.getTexture("atom");
    ASSERT_TRUE(atom);
    EXPECT_EQ(atom->width(), 10);  // the first atlas's
    // Scale 1 hands back the atlas's own texture, the same object as without a scale. Any other
    // scale tried here makes a new view: 10 wide at scale 2 reads as 5.
    EXPECT_EQ(store.getTexture("atom", 1), atom);
    auto half = store.getTexture("atom", 2);
    ASSERT_TRUE(half);
    EXPECT_NE(half, store.getTexture("atom", 2));  // a new view each time
    EXPECT_DOUBLE_EQ(half->width(), 5);
    EXPECT_EQ(store.getTexture("bolt")->width(), 5);
    EXPECT_EQ(store.getTextureFromMapByName("two", "atom")->width(), 20);
    EXPECT_EQ(store.getTextureFromMapByName("three", "atom"), nullptr);

    // A second atlas under the same key: the table holds it, the first stays searched first.
    addAtlas("one", {{"atom", 0, 0, 30, 30}}, 0xFF0000FF);
    EXPECT_EQ(store.getTexture("atom")->width(), 10);
    EXPECT_EQ(store.getTextureFromMapByName("one", "atom")->width(), 30);

    // The search list is emptied too, so look-ups behave as they did before the first
    // registration.
    store.cleanup();
    EXPECT_EQ(store.getTexture("atom"), nullptr);
    EXPECT_TRUE(store.getTextures("a").empty());
}

TEST_F(Store, PrefixLookUpsComeFromTheFirstAtlasThatHasAny) {
    addAtlas("a1", {{"x", 0, 0, 1, 1}}, 0xFF000000);
    addAtlas("a2", {{"y", 0, 0, 1, 1}}, 0xFF000000);
    // The regions are listed as 3, 1, 2 on purpose: the widths checked below show that the result
    // is sorted by name, not left in XML order.
    addAtlas("a3", {{"flask_3", 0, 0, 3, 3}, {"flask_1", 0, 0, 1, 1}, {"flask_2", 0, 0, 2, 2}}, 0xFF000000);
    auto list = store.getTextures("flask_");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->width(), 1);
    EXPECT_EQ(list[2]->width(), 3);
    EXPECT_EQ(store.getTexturesFromMapByName("a3", "flask_")->size(), 3u);
    // An unknown atlas key gives no list at all, unlike the search over all atlases, which gives
    // an empty list when nothing matches.
    EXPECT_FALSE(store.getTexturesFromMapByName("zz", "flask_"));
}

TEST_F(Store, MissingFilesWarnAndLeaveTheKeyEmpty) {
    platform::base::CapturingTraceSink traces;
    // Only the XML exists. An atlas needs both parts, so nothing is registered, and two warnings
    // come out: one for the picture and one for the atlas.
    store.texts["bad.xml"] = atlasXml({{"atom", 0, 0, 4, 4}});
    store.addTextureAtlasToMap("bad", "bad.xml", "bad.png");
    EXPECT_EQ(store.getTextureAtlasFromMap("bad"), nullptr);
    EXPECT_EQ(store.getTexture("atom"), nullptr);
    EXPECT_TRUE(traces.contains("WARNING: [uResource.getLoadedBitmap()] asset with key: bad.png wasn't loaded"));
    EXPECT_TRUE(traces.contains(
        "WARNING: [uResources.getTextureAtlas()] assets for Texture Atlas were not loaded, xml key: bad.xml , image key: bad.png"));
    // Text that is present but cannot be parsed is reported with the same "wasn't loaded" warning
    // and gives null.
    store.texts["broken.xml"] = "<not xml";
    EXPECT_EQ(store.getLoadedXML("broken.xml"), nullptr);
    EXPECT_TRUE(traces.contains("WARNING: [uResource.getLoadedXML()] asset with key: broken.xml wasn't loaded"));
    store.registerBitmapFont("Lab", "font.xml", "font.png");
    EXPECT_TRUE(traces.contains("WARNING: [uResource.registerBitmapFont()] assets font with name: Lab were not loaded"));
}

TEST_F(Store, OneKeySpaceForAtlasesAndSounds) {
    platform::base::CapturingTraceSink traces;
    store.sounds["pop.ogg"] = audio->createSound(300, "pop");
    // The second argument is the key and replaces the asset name: the sound is found as "pop" but
    // not as "pop.ogg".
    store.addSoundtoMap("pop.ogg", "pop");
    EXPECT_TRUE(store.getSound("pop"));
    EXPECT_FALSE(store.getSound("pop.ogg"));
    store.addSoundtoMap("none.ogg");
    EXPECT_TRUE(traces.contains("WARNING: [ByteResource.addSoundtoMap()] asset with key in JSON: none.ogg wasn't loaded"));

    addAtlas("shared", {{"s", 0, 0, 2, 2}}, 0xFF000000);
    store.sounds["shared.ogg"] = audio->createSound(100, "s");
    // The sound takes over the table entry of the atlas with the same key. The atlas look-up by
    // key then gives null, while its textures can still be found through the search list.
    store.addSoundtoMap("shared.ogg", "shared");
    EXPECT_EQ(store.getTextureAtlasFromMap("shared"), nullptr);
    EXPECT_TRUE(store.getSound("shared"));
    EXPECT_TRUE(store.getTexture("s"));  // still in the search list
}

TEST_F(Store, CuttingARegionTakesTheLastElementOfThatName) {
    auto image = picture(64, 64, 0x00000000);
    image->fillRect({10, 20, 30, 40}, 0xFFFF0000);
    image->fillRect({0, 0, 8, 8}, 0xFF00FF00);
    store.pictures["UI.png"] = image;
    // Two elements share the name "score". The later one is used, which the size shows: 30 × 40 at
    // scale 0.5 gives 15 × 20, where the first would give 4 × 4.
    store.texts["UI.xml"] = atlasXml({{"score", 0, 0, 8, 8}, {"score", 10, 20, 30, 40}});
    // The name is split at the dots: "UI" selects UI.png and UI.xml, "score" the region, and
    // further parts are ignored. Without a dot there is no region, so "UIscore" gives null.
    auto cut = store.getBitmapFromPngAndXml("UI.score.extra", 0.5);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->bitmapData()->width(), 15);
    EXPECT_EQ(cut->bitmapData()->height(), 20);
    // Pixel (7, 10) of the half-size cut comes from around (24, 40) of the picture, well inside
    // the red rectangle.
    EXPECT_EQ(cut->bitmapData()->getPixel32(7, 10), 0xFFFF0000u);
    EXPECT_TRUE(cut->smoothing);
    EXPECT_EQ(store.getBitmapFromPngAndXml("UIscore"), nullptr);
    EXPECT_EQ(store.getBitmapFromPngAndXml("UI.missing"), nullptr);
    store.texts["UI.xml"] = atlasXml({{"tiny", 0, 0, 1, 1}});
    // 1 × 0.5 is less than a whole pixel, so no bitmap is made.
    EXPECT_EQ(store.getBitmapFromPngAndXml("UI.tiny", 0.5), nullptr);  // under one pixel
}

TEST_F(Store, PicturesBecomeNewTexturesAndXmlIsParsedAnew) {
    store.pictures["bg.png"] = picture(40, 30, 0xFF123456);
    auto a = store.getTextureFromBitmap("bg.png");
    ASSERT_TRUE(a);
    // Textures made from a picture are not cached; each call builds another.
    EXPECT_NE(a, store.getTextureFromBitmap("bg.png"));
    EXPECT_EQ(a->width(), 40);
    store.texts["level.xml"] = "<levels><level n=\"1\"/></levels>";
    auto d1 = store.getLoadedXML("level.xml");
    auto d2 = store.getLoadedXML("level.xml");
    ASSERT_TRUE(d1 && d2);
    // Each call parses the text again, so a caller that changes its document does not affect
    // anyone else's.
    EXPECT_NE(d1.get(), d2.get());
}
