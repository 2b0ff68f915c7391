// The shipped art read by the game's own readers: the game base's media
// store registers every atlas, font and sound of the lab game without a
// warning, and the sprite factory builds every description with every
// texture found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gameBase/assets/Resource.hpp"
#include "platform/base/Trace.hpp"
#include "platform/json/Json.hpp"
#include "platform/sound/RecordingAudio.hpp"
#include "platform/sound/Sound.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/ChildImage.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/ChildMovieClip.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/ChildSprite.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/Factory.hpp"
#include "subApplications/vozizidOru/resource/Assets.hpp"

namespace stdfs = std::filesystem;
using namespace platform;
using namespace subApplications::vozizidOru::characterBaseObjects;

namespace {

// Root for every path of the asset map: the part of a Source after its remote prefix is appended
// here.
const stdfs::path kGame = stdfs::path(TUMLET_DATA_DIR) / "subApplications" / "vozizid-oru";

// A file that cannot be opened gives an empty vector, not an exception, so a caller sees a missing
// file as zero bytes.
std::vector<uint8_t> readBytes(const stdfs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Asset name → file, over every section of the game's asset map.
const std::map<std::string, stdfs::path>& files() {
    // Built once, on the first call, and then shared by all the look-ups below, so the asset map
    // is read and parsed a single time per run.
    static std::map<std::string, stdfs::path> out = [] {
        std::map<std::string, stdfs::path> m;
        auto bytes = readBytes(kGame / "assetmap.json");
        auto map = json::parse(std::string(bytes.begin(), bytes.end()));
        const std::string prefix = "[remote]vozizid-oru/";
        // The three sections go into one map keyed by AssetName alone. Should a name occur twice,
        // the entry read last wins.
        for (const char* section : {"Skin", "Text", "Sound"}) {
            auto list = map.asObject()->get("AssetMap").asObject()->get(section);
            for (auto& e : *list.asArray()) {
                std::string source = e.asObject()->get("Source").toString();
                // rfind with start 0 can match only at the beginning, so this is a "starts with"
                // test. A Source of "[remote]vozizid-oru/a/b.png" becomes kGame/a/b.png; entries
                // with another prefix are left out.
                if (source.rfind(prefix, 0) == 0)
                    m[e.asObject()->get("AssetName").toString()] = kGame / source.substr(prefix.size());
            }
        }
        return m;
    }();
    return out;
}

// Gives nullopt for an unknown name and for a name whose file is not .xml. A mapped .xml file that
// cannot be read gives an empty string instead, because readBytes reports no error.
std::optional<std::string> text(const std::string& name) {
    auto it = files().find(name);
    if (it == files().end() || it->second.extension() != ".xml") return std::nullopt;
    auto b = readBytes(it->second);
    return std::string(b.begin(), b.end());
}

// The game base's media store over the shipped files, registering what the
// lab game registers, in its order.
class ShippedMediaStore : public gameBase::assets::Resource {
public:
    // The loader argument is ignored: the content comes from the loaded... overrides below. The
    // fixture calls this after construction, with its trace sink already listening.
    void init(const std::shared_ptr<services::assetLoaderService::interfaces::IAssetLoaderObject>& = nullptr) override {
        // Each triple is the atlas key, the XML asset name and the image asset name. The last two
        // are AssetNames, not file names, so they must be spelled as in the asset map: "game" and
        // "UI.png" both lead to pictures.
        for (auto& [atlas, xml, image] : std::vector<std::array<const char*, 3>>{
                 {"game", "game.xml", "game"}, {"flask", "flask.xml", "flask"}, {"explosion", "explosion.xml", "explosion"},
                 {"tumlet", "tumlet.xml", "tumlet"}, {"molecules", "molecules.xml", "molecules"},
                 {"levelBoard", "levelBoard.xml", "levelBoard"}, {"UI", "UI.xml", "UI.png"}})
            addTextureAtlasToMap(atlas, xml, image);
        // The first argument is the name the font is registered under, and it may differ from its
        // files: "comicSansMS" is read from the comicSansMS48 pair.
        registerBitmapFont("font", "font.xml", "font.png");
        registerBitmapFont("pomarlyFontRY", "pomarlyFont44RY.xml", "pomarlyFont44RY");
        registerBitmapFont("comicSansMS", "comicSansMS48.xml", "comicSansMS48");
        // Sounds are picked by the extension of the mapped file and registered under their own
        // asset name, which is the key the test later passes to getSound.
        for (auto& [name, path] : files())
            if (path.extension() == ".ogg") addSoundtoMap(name);
    }

protected:
    std::optional<std::string> loadedText(const std::string& name) const override { return text(name); }
    // The extension checked is that of the mapped file, not of the name. So "game", which has no
    // extension, still finds its picture, while a name that leads to an XML file gives null.
    display::BitmapDataPtr loadedPicture(const std::string& name) const override {
        auto it = files().find(name);
        return it == files().end() || it->second.extension() != ".png" ? nullptr : display::BitmapData::loadImage(it->second.string());
    }
    // Decodes the file anew on each call; nothing is kept here. Null means an unknown name or a
    // file that is not .ogg.
    gameBase::assets::SoundPtr loadedSound(const std::string& name) const override {
        auto it = files().find(name);
        if (it == files().end() || it->second.extension() != ".ogg") return nullptr;
        return sound::decodeSound(readBytes(it->second));
    }
};

// The lab game's own media store over the shipped files: what its init
// registers, from the same files.
class ShippedLabAssets : public subApplications::vozizidOru::resource::Assets {
public:
    // The parameter is unnamed and nothing is taken from it. Calling init() here works because
    // virtual calls made in this constructor's body already reach the overrides below, so the
    // shipped files are read.
    explicit ShippedLabAssets(const gameBase::assets::Resource&) { init(); }

protected:
    std::optional<std::string> loadedText(const std::string& name) const override { return text(name); }
    display::BitmapDataPtr loadedPicture(const std::string& name) const override {
        auto it = files().find(name);
        return it == files().end() || it->second.extension() != ".png" ? nullptr : display::BitmapData::loadImage(it->second.string());
    }
};

// Walks a built tree: textures every image and clip frame must have.
void walk(const display::DisplayObjectPtr& node, const std::string& path, std::string& missing, int& images) {
    // Images and clips are handled before the general container case and return at once, so
    // children of theirs would not be visited.
    if (auto image = std::dynamic_pointer_cast<ChildImage>(node)) {
        ++images;
        if (!image->texture()) missing += " " + path + "/" + image->id();
        return;
    }
    if (auto clip = std::dynamic_pointer_cast<ChildMovieClip>(node)) {
        ++images;
        // A clip without frames is reported on its own, because the frame loop below would run
        // zero times and let it pass.
        if (clip->numFrames() == 0) missing += " " + path + "/clip";
        for (int i = 0; i < clip->numFrames(); ++i)
            if (!clip->getFrameTexture(i)) missing += " " + path + "/clip frame " + std::to_string(i);
        return;
    }
    // Other containers only pass the walk on, adding their name to the path. A node that is none
    // of the three kinds, or null, is passed over.
    if (auto container = std::dynamic_pointer_cast<display::DisplayObjectContainer>(node))
        for (int i = 0; i < container->numChildren(); ++i) walk(container->getChildAt(i), path + "/" + container->name(), missing, images);
}

// Member order matters: traces is constructed before the constructor body calls store.init(), so
// warnings raised during registration are captured and can be checked by the first test.
class ShippedReaders : public ::testing::Test {
protected:
    ShippedReaders() {
        // The recording audio is in place before init() decodes any sound. One that an earlier
        // test installed is reused.
        if (!dynamic_cast<sound::RecordingAudio*>(&sound::audio())) sound::RecordingAudio::install();
        store.init();
    }
    // The factory's pool outlives a single test, so it is emptied here to keep pooled sprites from
    // reaching the next one.
    ~ShippedReaders() override { Factory::emptyPool(); }
    base::CapturingTraceSink traces;
    ShippedMediaStore store;
};

}  // namespace

TEST_F(ShippedReaders, MediaStoreRegistersEveryAtlasFontAndSoundWithoutAWarning) {
    // The streamed front() is evaluated only when the expectation fails, that is when at least one
    // line exists, so an empty list is not touched.
    EXPECT_TRUE(traces.lines().empty()) << traces.lines().front();
    for (const char* atlas : {"game", "flask", "explosion", "tumlet", "molecules", "levelBoard", "UI"})
        EXPECT_TRUE(store.getTextureAtlasFromMap(atlas)) << atlas;
    for (auto& [name, path] : files()) {
        if (path.extension() == ".ogg") {
            EXPECT_TRUE(store.getSound(name)) << name;
        }
    }
    // Prefix look-ups with exact counts: a frame lost from an atlas, or a new region sharing the
    // prefix, changes the number and fails here.
    EXPECT_EQ(store.getTextures("over").size(), 8u);
    EXPECT_EQ(store.getTextures("explode").size(), 12u);
    EXPECT_TRUE(store.getTexture("ablue", 1.5));
    EXPECT_TRUE(store.getTextureFromMapByName("UI", "close_btn0004", 1.5));
    for (const char* picture : {"backgroundExportImage1", "backgroundExportImage2", "backgroundExportImage3", "burntBoard"})
        EXPECT_TRUE(store.getTextureFromBitmap(picture)) << picture;
    // Two separate pictures whose widths must add up to exactly 800, while the left one's height
    // may lie from 494 to 500.
    auto left = store.getTextureFromBitmap("backgroundExportImage1"), right = store.getTextureFromBitmap("backgroundExportImage2");
    EXPECT_EQ(left->width() + right->width(), 800);
    EXPECT_NEAR(left->height(), 497, 3);
    EXPECT_TRUE(store.getBitmapFromPngAndXml("UI.UIField144")) << "the top bar's cutter reads the UI atlas";
}

TEST_F(ShippedReaders, FactoryBuildsEveryDescriptionWithEveryTexture) {
    // Nothing names this variable again, but its constructor registers the lab game's assets, and
    // it has to stay alive while the factory builds the sprites.
    ShippedLabAssets assets(store);
    struct Built {
        const char* asset;
        int frames;  // of the root, -1 when not fixed
    };
    for (auto& b : std::vector<Built>{{"explosionSprite.xml", 65}, {"flask-glowing-liquid.xml", 20},
                                      {"flask-liquid-animation-1.xml", 7}, {"flask-liquid-animation-2.xml", 7},
                                      {"flask-liquid-animation-3.xml", -1}, {"flask-liquid-animation-4.xml", 27},
                                      {"jarSprite1.xml", 100}, {"jarSprite2.xml", 140}, {"levelBoardSprite.xml", 1},
                                      {"hintHand.xml", 11}}) {
        auto root = Factory::createCharacterForXmlAssetName(b.asset);
        ASSERT_TRUE(root) << b.asset;
        // A frames value of -1 skips the frame count; that description is still built and its
        // textures are still checked.
        if (b.frames > 0) {
            EXPECT_EQ(root->transformObject()->totalFrames(), b.frames) << b.asset;
        }
        std::string missing;
        int images = 0;
        walk(root, b.asset, missing, images);
        EXPECT_EQ(missing, "") << b.asset;
        EXPECT_GT(images, 0) << b.asset;
        // Handing the children back after each description lets later ones be built from pooled
        // objects, so reuse is exercised as well.
        Factory::returnChildrenToPool(*root);
    }
    // These two files each hold a list of descriptions. The exact count is asserted first, so a
    // shortened list fails instead of merely giving the loop less to check.
    for (auto& [asset, count] : std::vector<std::pair<std::string, size_t>>{{"dadareDprites.xml", 19}, {"levelMoleculesCollection.xml", 21}}) {
        auto list = SpriteDescription::parse(*text(asset));
        ASSERT_TRUE(list) << asset;
        ASSERT_EQ(list->children().size(), count) << asset;
        for (auto& anim : list->children()) {
            // Molecules are built at scale 1.545, the same value the size check below divides by;
            // the other list uses 1.
            auto root = Factory::createCharacter(anim, nullptr, nullptr, asset == "levelMoleculesCollection.xml" ? 1.545 : 1);
            std::string missing;
            int images = 0;
            walk(root, std::string(anim->attribute("id")), missing, images);
            EXPECT_EQ(missing, "") << asset;
            EXPECT_GT(images, 0) << anim->attribute("id");
        }
    }
    // The first molecule is one yellow atom shown at twice the size of the later ones' atoms.
    auto molecules = SpriteDescription::parse(*text("levelMoleculesCollection.xml"));
    auto first = Factory::createCharacter(molecules->children()[0], nullptr, nullptr, 1.545);
    ASSERT_EQ(first->numChildren(), 1);
    // 2 * 62 / 1.545 is about 80.3, so with the tolerance of 1 the width must lie between about
    // 79.3 and 81.3. An atom at single size would be about 40 wide and fail.
    EXPECT_NEAR(first->getChildAt(0)->width(), 2 * 62 / 1.545, 1);
}
