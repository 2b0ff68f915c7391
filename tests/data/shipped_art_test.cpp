// The shipped art: every name the game base and the lab game look up
// resolves in data/, with the runtime's own readers, and the committed files
// are exactly what tools/assetgen/generate.py makes.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/draw/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/gpu/BitmapFont.hpp"
#include "platform/gpu/Texture.hpp"
#include "platform/gpu/TextureAtlas.hpp"
#include "platform/json/Json.hpp"
#include "platform/library/AssetLibrary.hpp"
#include "platform/sound/RecordingAudio.hpp"
#include "platform/sound/Sound.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "support/TempDir.hpp"

namespace stdfs = std::filesystem;
using namespace platform;

namespace {

// The directory comes from a macro set at compile time. The three paths below are computed from
// this constant, and namespace-scope objects in one file are initialised top to bottom, so it has
// to stay first.
const stdfs::path kData = TUMLET_DATA_DIR;
const stdfs::path kRepo = kData.parent_path();
const stdfs::path kGame = kData / "subApplications" / "vozizid-oru";
const stdfs::path kBase = kData / "subApplications" / "game-base";

// A file that cannot be opened gives an empty vector rather than an error, so a wrong path shows
// up later, as a parse or decode failure in the caller.
std::vector<uint8_t> readBytes(const stdfs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string readText(const stdfs::path& p) {
    auto b = readBytes(p);
    return {b.begin(), b.end()};
}

// A missing attribute gives the fallback, but a present one has to start with a number: std::stod
// throws on other text, which ends the test with an exception.
double number(const xml::XmlNode& n, std::string_view name, double fallback = 0) {
    auto v = n.attribute(name);
    return v ? std::stod(std::string(*v)) : fallback;
}

// An absent attribute and an empty one look the same to the caller.
std::string text(const xml::XmlNode& n, std::string_view name) { return std::string(n.attribute(name).value_or("")); }

// The asset map's sections as asset name → file in device-assets.
std::map<std::string, std::map<std::string, std::string>> readMap(const stdfs::path& folder) {
    // A missing or malformed map does not fail here; it leads to an empty result, which the counts
    // in the asset map test then expose.
    auto map = json::parse(readText(folder / "assetmap.json"));
    std::map<std::string, std::map<std::string, std::string>> out;
    if (!map.isObject()) return out;
    auto sections = map.asObject()->get("AssetMap");
    if (!sections.isObject()) return out;
    // Only these four sections are read. One that is absent or not an array is skipped and simply
    // does not appear in the result.
    for (const char* name : {"Content", "Skin", "Text", "Sound"}) {
        auto section = sections.asObject()->get(name);
        if (!section.isArray()) continue;
        for (auto& e : *section.asArray()) {
            std::string asset = e.asObject()->get("AssetName").toString();
            std::string source = e.asObject()->get("Source").toString();
            // A section is created here, with its first entry, so a section without entries is
            // absent from the result. A repeated asset name overwrites the earlier entry and
            // lowers the section's size.
            out[name][asset] = source;
        }
    }
    return out;
}

// The map is read on the first call and kept. Indexing with operator[] adds an empty section for
// an unknown name, and references into a std::map stay valid when that happens, so callers may
// hold on to the result.
const std::map<std::string, std::string>& gameSection(const char* name) {
    static auto map = readMap(kGame);
    return map[name];
}

// Turns an asset name into a path on disk, or an empty path when the asset is not listed or its
// source lacks the game's remote prefix. For example
// [remote]vozizid-oru/device-assets/molecules2.png becomes device-assets/molecules2.png below
// kGame.
stdfs::path gameFile(const char* section, const std::string& asset) {
    const auto& s = gameSection(section);
    auto it = s.find(asset);
    if (it == s.end()) return {};
    const std::string prefix = "[remote]vozizid-oru/device-assets/";
    if (it->second.rfind(prefix, 0) != 0) return {};
    return kGame / "device-assets" / it->second.substr(prefix.size());
}

// The atlases in the order the game registers them: name, XML asset, image asset.
const std::vector<std::array<const char*, 3>> kAtlases = {
    {"game", "game.xml", "game"},         {"flask", "flask.xml", "flask"},
    {"explosion", "explosion.xml", "explosion"}, {"tumlet", "tumlet.xml", "tumlet"},
    {"molecules", "molecules.xml", "molecules"}, {"levelBoard", "levelBoard.xml", "levelBoard"},
    {"UI", "UI.xml", "UI.png"},
};

struct LoadedAtlas {
    std::string name;
    draw::BitmapDataPtr page;
    std::shared_ptr<gpu::TextureAtlas> atlas;
};

// Loaded on first use and shared by the later look-ups. An atlas whose image or XML fails is left
// out, which shifts the indexes after it; the test that compares this size with kAtlases is what
// reveals that.
const std::vector<LoadedAtlas>& atlases() {
    static std::vector<LoadedAtlas> all = [] {
        std::vector<LoadedAtlas> out;
        for (auto& [name, xmlAsset, imageAsset] : kAtlases) {
            auto page = draw::BitmapData::loadImage(gameFile("Skin", imageAsset).string());
            if (!page) continue;
            auto atlas = std::make_shared<gpu::TextureAtlas>(gpu::Texture::fromBitmapData(page));
            if (!atlas->parse(readText(gameFile("Text", xmlAsset)))) continue;
            out.push_back({name, page, atlas});
        }
        return out;
    }();
    return all;
}

// The media store's look-ups: the first atlas that has the name, or the
// first whose prefix list is not empty.
bool hasTexture(const std::string& name) {
    for (auto& a : atlases())
        if (a.atlas->getTexture(name)) return true;
    return false;
}

// The search stops at the first atlas with a match and does not merge lists, so a stray name in an
// early atlas hides the frames of a later one.
std::vector<std::string> prefixList(const std::string& prefix) {
    for (auto& a : atlases()) {
        auto names = a.atlas->getNames(prefix);
        if (!names.empty()) return names;
    }
    return {};
}

// The result is text for the failure message: empty means success, otherwise it lists the absent
// names or says that the atlas itself did not load. Unlike hasTexture it looks in the one named
// atlas.
std::string missingTextures(const std::string& atlasName, const std::vector<std::string>& names) {
    const LoadedAtlas* atlas = nullptr;
    for (auto& a : atlases())
        if (a.name == atlasName) atlas = &a;
    if (!atlas) return "atlas " + atlasName + " not loaded";
    std::string missing;
    for (auto& n : names)
        if (!atlas->atlas->getTexture(n)) missing += " " + n;
    return missing;
}

// ------------------------------------------------------------ descriptions
int ownFrames(const xml::XmlNode& el) {
    // The frame count is taken from totalFrames if that is above 0, else from the number of matrix
    // children, else from the transform children.
    int total = int(number(el, "totalFrames"));
    if (total > 0) return total;
    int m = int(el.elements("matrix").size());
    return m > 0 ? m : int(el.elements("transform").size());
}

// Walks a description as the factory builds it and collects what is wrong:
// textures that no atlas holds and symbol references without a definition.
void checkTree(const xml::XmlNode& el, const std::set<std::string>* symbols, std::string& problems) {
    // Holds the symbol ids while this call runs; the recursive calls get a pointer to it, which
    // stays good because they return first.
    std::set<std::string> section;
    for (const xml::XmlNode& child : el.elements()) {
        std::string tag(child.name());
        // The section becomes the scope for the siblings after it, so it has to precede the
        // sprites that refer to it. Once a scope exists, a nested symbols element matches none of
        // the branches and is passed over.
        if (tag == "symbols" && !symbols) {
            // The ids are gathered before the definitions are walked, so that one symbol may refer
            // to another defined further down.
            for (auto& s : child.elements("sprite")) section.insert(text(s, "id"));
            symbols = &section;
            for (auto& s : child.elements("sprite")) checkTree(s, symbols, problems);
            continue;
        }
        if (tag == "image") {
            if (!hasTexture(text(child, "texture"))) problems += " texture:" + text(child, "texture");
        } else if (tag == "movieClip") {
            // Later keys may leave the texture out, and then nothing is checked for them; the
            // first key has to name one, as the next check demands.
            for (auto& k : child.elements("matrix"))
                if (k.attribute("texture") && !hasTexture(text(k, "texture"))) problems += " texture:" + text(k, "texture");
            if (child.elements("matrix").empty() || !child.elements("matrix")[0].attribute("texture"))
                problems += " clip without a first texture";
        } else if (tag == "sprite") {
            // A sprite may refer to a symbol, have children of its own, or both. A reference with
            // no scope at all counts as unresolved.
            std::string sym = text(child, "symbol");
            if (!sym.empty() && (!symbols || !symbols->count(sym))) problems += " symbol:" + sym;
            checkTree(child, symbols, problems);
        }
    }
}

// A description's parsed document, kept for the test's life (nodes are views into it).
struct Description {
    // Not owned: the cache in description() keeps the document alive. Null stands for a failed
    // parse, for which root() returns an empty node that tests as false.
    const xml::XmlDocument* doc;
    xml::XmlNode root() const { return doc ? doc->root() : xml::XmlNode(); }
};

// Parses on first request and keeps the document in a static map, so nodes taken from a temporary
// Description stay usable. A document that fails to parse leaves a null entry and is tried again
// at the next call.
Description description(const std::string& asset) {
    static std::map<std::string, std::unique_ptr<xml::XmlDocument>> loaded;
    auto& doc = loaded[asset];
    if (!doc) {
        std::string error;
        doc = xml::XmlDocument::parse(readText(gameFile("Text", asset)), &error);
    }
    return {doc.get()};
}

// Lists the textures in key order and skips keys without one, so it can be shorter than the number
// of keys.
std::vector<std::string> clipTextures(const xml::XmlNode& clip) {
    std::vector<std::string> out;
    for (auto& k : clip.elements("matrix"))
        if (k.attribute("texture")) out.push_back(text(k, "texture"));
    return out;
}

std::shared_ptr<library::AssetLibrary> installLibrary(const stdfs::path& file, std::string* error) {
    // Puts the recording audio backend in place before the library is installed; the cast keeps a
    // later call from replacing one that is already there.
    if (!dynamic_cast<sound::RecordingAudio*>(&sound::audio())) sound::RecordingAudio::install();
    auto decoded = library::AssetLibrary::decode(std::make_shared<std::vector<uint8_t>>(readBytes(file)), error);
    return decoded ? library::AssetLibrary::install(decoded, error) : nullptr;
}

}  // namespace

TEST(ShippedArt, AssetMapsListEveryEntryAndEveryFileExists) {
    // These counts and the name lists below work together: the lists contain 15, 22 and 37 names,
    // so nothing can be missing and nothing extra can slip in.
    EXPECT_EQ(gameSection("Content").size(), 0u);
    EXPECT_EQ(gameSection("Skin").size(), 15u);
    EXPECT_EQ(gameSection("Text").size(), 22u);
    EXPECT_EQ(gameSection("Sound").size(), 37u);
    const std::vector<std::pair<const char*, std::vector<std::string>>> wanted = {
        {"Skin", {"assets", "font.png", "comicSansMS48", "pomarlyFont44RY", "game", "UI.png", "flask", "tumlet", "explosion",
                  "molecules", "backgroundExportImage1", "backgroundExportImage2", "backgroundExportImage3", "burntBoard",
                  "levelBoard"}},
        {"Text", {"font.xml", "comicSansMS48.xml", "pomarlyFont44RY.xml", "game.xml", "UI.xml", "flask.xml", "tumlet.xml",
                  "explosion.xml", "molecules.xml", "levelBoard.xml", "explosionSprite.xml", "jarSprite1.xml", "jarSprite2.xml",
                  "dadareDprites.xml", "levelBoardSprite.xml", "levelMoleculesCollection.xml", "hintHand.xml",
                  "flask-glowing-liquid.xml", "flask-liquid-animation-1.xml", "flask-liquid-animation-2.xml",
                  "flask-liquid-animation-3.xml", "flask-liquid-animation-4.xml"}},
        {"Sound", {"beep", "boil1", "boil2", "bonusForm", "bonusUse", "click1", "click2", "combo", "endLevel", "explode",
                   "hintSnd", "hum", "marble", "outOfMoves", "pop1", "pop2", "pop3", "quickBuzz", "unstableForm",
                   "unstableUse", "01Tumlet_sm_sound", "02Tumlet_sound", "03Tumlet_sm_sound", "03Tumlet_sound",
                   "04Tumlet_sound", "05Tumlet_sound", "06Tumlet_sound", "07Tumlet_sound", "08Tumlet_sound",
                   "09Tumlet_sound", "10Tumlet_sound", "11Tumlet_sound", "12Tumlet_sound", "13Tumlet_sound",
                   "14Tumlet_sound", "15Tumlet_sound", "16Tumlet_sm_sound"}},
    };
    for (auto& [section, names] : wanted)
        for (auto& n : names) {
            auto file = gameFile(section, n);
            EXPECT_FALSE(file.empty()) << section << " lacks " << n;
            if (!file.empty()) {
                EXPECT_TRUE(stdfs::is_regular_file(file)) << n << ": no file " << file;
            }
        }
    for (const char* absent : {"backgroundMusic", "pomarly_activate_loop3", "idle_nosmudge", "buzz"})
        EXPECT_FALSE(gameSection("Sound").count(absent)) << absent;
    // The name the game asks for and the file behind it may differ; these lines pin five such
    // pairs.
    EXPECT_EQ(gameFile("Skin", "font.png").filename(), "pomarlyMed64RW.png");
    EXPECT_EQ(gameFile("Skin", "molecules").filename(), "molecules2.png");
    EXPECT_EQ(gameFile("Skin", "assets").filename(), "vozizid-oru-assets.alib");
    EXPECT_EQ(gameFile("Text", "font.xml").filename(), "pomarlyMed64RW.xml");
    EXPECT_EQ(gameFile("Text", "molecules.xml").filename(), "molecules2.xml");

    auto base = readMap(kBase);
    // readMap leaves out sections without entries, so a size of 1 says that a single section has
    // content. It has to be asserted before the indexing below, which would add a missing section.
    ASSERT_EQ(base.size(), 1u);
    ASSERT_EQ(base["Skin"].size(), 1u);
    EXPECT_EQ(base["Skin"]["gameAsset"], "[remote]game-base/device-assets/game-base-assets.alib");
    EXPECT_TRUE(stdfs::is_regular_file(kBase / "device-assets" / "game-base-assets.alib"));
}

TEST(ShippedArt, AtlasesParseAndEveryRegionLiesInsideItsPage) {
    // atlases() drops what it cannot load, so equal sizes prove that the whole table was loaded
    // and that its indexes match.
    ASSERT_EQ(atlases().size(), kAtlases.size());
    for (auto& [name, xmlAsset, imageAsset] : kAtlases) {
        std::string error;
        // The XML is read a second time because the test needs the raw rectangles and the repeated
        // names, which a look-up by name would not show.
        auto doc = xml::XmlDocument::parse(readText(gameFile("Text", xmlAsset)), &error);
        ASSERT_TRUE(doc && doc->root()) << xmlAsset << ": " << error;
        auto page = draw::BitmapData::loadImage(gameFile("Skin", imageAsset).string());
        ASSERT_TRUE(page) << imageAsset;
        std::set<std::string> names;
        for (auto& st : doc->root().elements("SubTexture")) {
            std::string n = text(st, "name");
            EXPECT_TRUE(names.insert(n).second) << name << ": " << n << " twice";
            double x = number(st, "x"), y = number(st, "y"), w = number(st, "width"), h = number(st, "height");
            // The far edge may coincide with the page's: a region at x 0 of width 64 fits a page
            // 64 wide. Regions of zero width or height are refused.
            EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= page->width() && y + h <= page->height())
                << name << ": " << n << " at " << x << "," << y << " " << w << "x" << h << " outside " << page->width()
                << "x" << page->height();
        }
        EXPECT_FALSE(names.empty()) << name;
    }
}

TEST(ShippedArt, AtlasesHoldEveryTextureAndFrameListTheGameLooksUp) {
    std::vector<std::string> game = {"ablue", "agreen", "aorange", "apink", "apurple", "ared", "awhite", "ayellow",
                                     "unstable", "star1", "star2", "star3", "star4", "dropTubeClosed", "highlight",
                                     "hint", "hintHand", "explode000", "explode002", "explode003", "glowGray"};
    for (const char* c : {"Blue", "Green", "Orange", "Pink", "Purple", "Red", "White", "Yellow"})
        game.push_back(std::string("outline") + c);
    game.push_back("outlineWhiteBright");
    // Seven colours here against eight for the outlines: there is no glowPink in the list.
    for (const char* c : {"Blue", "Green", "Orange", "Purple", "Red", "White", "Yellow"}) game.push_back(std::string("glow") + c);
    EXPECT_EQ(missingTextures("game", game), "");
    EXPECT_EQ(missingTextures("flask", {"backGlass", "frontGlass", "flaskMask", "liquid", "level1000", "level1001", "level1002",
                                        "level1003", "level2000", "level2001", "level2003", "level2004", "level2005",
                                        "greenBubbleX2", "greenDropletX2", "haloFrame11", "glowingLiquidFrame10",
                                        "glowingLiquidFrame1", "bubble", "merkyWater", "brainJarBg"}),
              "");
    EXPECT_EQ(missingTextures("explosion", {"explosionCloud2", "explosionCloud3"}), "");
    EXPECT_EQ(missingTextures("molecules", {"yellowMolecule", "greenMolecule", "orangeMolecule", "redMolecule",
                                            "whiteMolecule", "moleculeConnector"}),
              "");
    EXPECT_EQ(missingTextures("levelBoard", {"levelBoard"}), "");
    EXPECT_EQ(missingTextures("UI", {"UIField144", "UIZuzeRodi126", "UITimer144", "UIField184", "sound_btn0001",
                                     "sound_btn0002", "sound_btn0003", "sound_btn0004", "close_btn0001", "close_btn0002",
                                     "close_btn0003", "close_btn0004"}),
              "");

    // Frame lists come from the first atlas with a match, which must be "game".
    auto over = prefixList("over");
    EXPECT_GE(over.size(), 2u);
    EXPECT_TRUE(atlases()[0].atlas->getNames("over") == over);
    auto explode = prefixList("explode");
    EXPECT_GE(explode.size(), 4u);
    // Ten characters are the seven of explode and a three-digit frame number, as in explode002; a
    // longer or shorter name with this prefix would join the animation as a frame.
    for (auto& n : explode) EXPECT_TRUE(n.size() == 10 && n.rfind("explode", 0) == 0) << "stray explode texture " << n;
    // A prefix also matches the name that equals it, so asking for outlineWhite returns the bright
    // variant as second entry.
    EXPECT_EQ(prefixList("outlineWhite"), (std::vector<std::string>{"outlineWhite", "outlineWhiteBright"}));
    // prefixList stops at the first atlas with a match, so a texture starting with level in the
    // game atlas would hide level1000 and its siblings in the flask atlas.
    EXPECT_EQ(atlases()[0].atlas->getNames("level").size(), 0u) << "game atlas shadows the flask surfaces";

    // Sizes the views place by.
    auto size = [](const std::string& n) {
        for (auto& a : atlases())
            if (auto t = a.atlas->getTexture(n)) return std::pair<double, double>(t->width(), t->height());
        // Gives 0 by 0 for a name that no atlas holds, so the comparison fails instead of a null
        // pointer being followed.
        return std::pair<double, double>(0, 0);
    };
    for (const char* a : {"ablue", "agreen", "aorange", "apink", "apurple", "ared", "awhite", "ayellow"})
        EXPECT_EQ(size(a), (std::pair<double, double>(45, 45))) << a;
    EXPECT_NEAR(size("flaskMask").second, 241.5, 1) << "the mask's height is the full liquid height";
    EXPECT_NEAR(size("highlight").first, 49, 1);
}

// Glyphs are grey (white in every face but the banner's "font", which has a
// dark outline round the white), so the text colour tints the white and
// leaves the outline dark.
TEST(ShippedArt, BitmapFontsHaveTheTextCharactersInWhite) {
    for (auto& [png, xmlAsset] : std::vector<std::pair<const char*, const char*>>{
             {"font.png", "font.xml"}, {"pomarlyFont44RY", "pomarlyFont44RY.xml"}, {"comicSansMS48", "comicSansMS48.xml"}}) {
        auto page = draw::BitmapData::loadImage(gameFile("Skin", png).string());
        ASSERT_TRUE(page) << png;
        std::string error;
        auto font = gpu::BitmapFont::fromXml(gpu::Texture::fromBitmapData(page), readText(gameFile("Text", xmlAsset)), &error);
        ASSERT_TRUE(font) << xmlAsset << ": " << error;
        std::string missing;
        for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 !',.:-?"))
            if (!font->getChar(uint8_t(c))) missing += c;
        EXPECT_EQ(missing, "") << xmlAsset;
        EXPECT_GT(font->lineHeight(), font->size() * 0.9) << xmlAsset;
        const bool outlined = std::string(xmlAsset) == "font.xml";
        int coloured = 0, inked = 0, white = 0, dark = 0;
        for (int y = 0; y < page->height(); ++y)
            for (int x = 0; x < page->width(); ++x) {
                // A pixel is 0xAARRGGBB, so a shift by 24 leaves the alpha. Fully transparent
                // pixels are skipped, since their colour is not seen.
                uint32_t p = page->getPixel32(x, y);
                if (p >> 24 == 0) continue;
                ++inked;
                const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                white += r == 0xFF && g == 0xFF && b == 0xFF;
                // Red alone stands for the brightness because the grey check below demands equal
                // channels. Part-transparent pixels are not counted as outline.
                dark += r < 0x40 && p >> 24 == 0xFF;
                // The outlined face may use any grey, the others pure white at whatever alpha:
                // 0xFF303030 passes in the first and counts as coloured in the others, while
                // 0x80FFFFFF passes in both.
                if (outlined ? (r != g || g != b) : (p & 0xFFFFFF) != 0xFFFFFF) ++coloured;
            }
        EXPECT_GT(inked, 1000) << png;
        EXPECT_EQ(coloured, 0) << png << ": glyph pixels that are not " << (outlined ? "grey" : "white");
        // The bound is relative to the ink, so it does not depend on the page's size; the outlined
        // face has to exceed it for white and for dark alike.
        EXPECT_GT(white, inked / 5) << png;
        if (outlined) {
            EXPECT_GT(dark, inked / 5) << png << ": the outline";
        }
    }
}

TEST(ShippedArt, SpriteDescriptionsHaveTheirRootsFramesAndResolveEveryTexture) {
    const std::vector<std::string> all = {"dadareDprites.xml", "explosionSprite.xml", "flask-glowing-liquid.xml",
                                          "flask-liquid-animation-1.xml", "flask-liquid-animation-2.xml",
                                          "flask-liquid-animation-3.xml", "flask-liquid-animation-4.xml", "jarSprite1.xml",
                                          "jarSprite2.xml", "levelBoardSprite.xml", "levelMoleculesCollection.xml",
                                          "hintHand.xml"};
    for (auto& asset : all) {
        auto d = description(asset);
        ASSERT_TRUE(d.root()) << asset << " does not parse";
        std::string problems;
        // A root called sprites is a mere collection: its sprites are walked one at a time, each
        // with a symbol scope of its own, so one cannot borrow a symbol from another.
        if (d.root().name() == "sprites")
            for (auto& s : d.root().elements("sprite")) checkTree(s, nullptr, problems);
        else
            checkTree(d.root(), nullptr, problems);
        EXPECT_EQ(problems, "") << asset;
    }
    struct Root {
        const char* asset;
        const char* id;
        int frames;
    };
    // The third liquid animation is absent because its root has no id, which is checked further
    // down; the two collections with a sprites root are examined separately.
    for (auto& r : std::vector<Root>{{"explosionSprite.xml", "explosion", 65}, {"flask-glowing-liquid.xml", "glowingLiquid", 20},
                                     {"flask-liquid-animation-1.xml", "liquid-animation-1", 7},
                                     {"flask-liquid-animation-2.xml", "liquid-animation-2", 7},
                                     {"flask-liquid-animation-4.xml", "liquid-animation-4", 27}, {"jarSprite1.xml", "jar-1", 100},
                                     {"jarSprite2.xml", "jar-1", 140}, {"levelBoardSprite.xml", "endLevelBoard", 1},
                                     {"hintHand.xml", "hintHand", 11}}) {
        auto root = description(r.asset).root();
        EXPECT_EQ(root.name(), "sprite") << r.asset;
        EXPECT_EQ(text(root, "id"), r.id) << r.asset;
        EXPECT_EQ(ownFrames(root), r.frames) << r.asset;
    }
    // With no matrix on the root, the 65 frames found above must come from totalFrames or from
    // transform children.
    EXPECT_TRUE(description("explosionSprite.xml").root().elements("matrix").empty());
    // Surfaces the flask moves must not place their own root.
    for (const char* a : {"flask-liquid-animation-1.xml", "flask-liquid-animation-2.xml", "flask-liquid-animation-3.xml",
                          "flask-liquid-animation-4.xml"})
        for (auto& k : description(a).root().elements("matrix")) EXPECT_FALSE(k.attribute("ty")) << a;
    auto glow = description("flask-glowing-liquid.xml").root().elements("matrix");
    ASSERT_FALSE(glow.empty());
    EXPECT_DOUBLE_EQ(number(glow[0], "tx"), 5.5);
    EXPECT_DOUBLE_EQ(number(glow[0], "ty"), 20.2);

    // Takes the keys of the root's first movieClip, so the expected lists below give the surface's
    // textures in key order.
    auto surface = [](const char* a) { return clipTextures(description(a).root().firstElement("movieClip")); };
    EXPECT_EQ(surface("flask-liquid-animation-1.xml"),
              (std::vector<std::string>{"level1000", "level1001", "level1002", "level1003", "level1002", "level1001", "level1000"}));
    // level2002 is not part of the sequence, and the atlas test does not ask for it either.
    EXPECT_EQ(surface("flask-liquid-animation-2.xml"),
              (std::vector<std::string>{"level2000", "level2001", "level2000", "level2003", "level2004", "level2005", "level2000"}));
    // Returns -1 for an unknown symbol, which cannot be confused with a symbol that has 0 frames.
    auto symbolFrames = [](const char* asset, const char* id) {
        for (auto& s : description(asset).root().firstElement("symbols").elements("sprite"))
            if (text(s, "id") == id) return ownFrames(s);
        return -1;
    };
    EXPECT_EQ(symbolFrames("flask-liquid-animation-3.xml", "bubbleAnimation1"), 19);
    EXPECT_EQ(symbolFrames("flask-liquid-animation-4.xml", "waterDropletAnimation"), 12);
    EXPECT_TRUE(text(description("flask-liquid-animation-3.xml").root(), "id").empty());

    // The level board's picture and text fields.
    auto board = description("levelBoardSprite.xml").root();
    auto picture = board.firstElement("image");
    EXPECT_EQ(text(picture, "texture"), "levelBoard");
    auto pk = picture.firstElement("matrix");
    EXPECT_DOUBLE_EQ(number(pk, "a"), 1.17);
    EXPECT_DOUBLE_EQ(number(pk, "d"), 1.17);
    EXPECT_DOUBLE_EQ(number(pk, "tx"), -29.05);
    EXPECT_DOUBLE_EQ(number(pk, "ty"), -49);
    struct Field {
        const char* id;
        double w, h;
        const char* font;
        int size;
        const char* align;
        double x, y;
        const char* initial;
    };
    std::map<std::string, xml::XmlNode> fields;
    // Keyed by id, so the check does not depend on the order of the fields in the XML.
    for (auto& t : board.elements("textField")) fields[text(t, "id")] = t;
    for (auto& f : std::vector<Field>{{"level_txt", 580, 62, "pomarlyFontRY", 44, "center", -32.45, -27, "Level 1 Complete"},
                                      {"bonusLabel_txt", 420, 62, "pomarlyFontRY", 44, "right", -32.45, 317, "Level Bonus"},
                                      {"bonus_txt", 150, 67.5, "font", 50, "left", 411.45, 314.55, "88888"}}) {
        // This has to come before the indexing, which would otherwise insert an empty node and
        // fail with less telling messages.
        ASSERT_TRUE(fields.count(f.id)) << f.id;
        auto& t = fields[f.id];
        // Exact comparison of doubles works here because the file's decimal text and the literal
        // in the table are rounded to the same nearest value.
        EXPECT_EQ(number(t, "width"), f.w) << f.id;
        EXPECT_EQ(number(t, "height"), f.h) << f.id;
        EXPECT_EQ(text(t, "font"), f.font) << f.id;
        EXPECT_EQ(number(t, "fontSize"), f.size) << f.id;
        // 16777215 is 0xFFFFFF written in decimal: white.
        EXPECT_EQ(text(t, "fontColor"), "16777215") << f.id;
        EXPECT_EQ(text(t, "horizontalAlign"), f.align) << f.id;
        EXPECT_EQ(number(t.firstElement("matrix"), "tx"), f.x) << f.id;
        EXPECT_EQ(number(t.firstElement("matrix"), "ty"), f.y) << f.id;
        EXPECT_EQ(t.firstElement("text").textContent(), f.initial) << f.id;
    }

    // Molecules: 21 one-frame sprites in level order; the first is one yellow atom at twice its size.
    auto molecules = description("levelMoleculesCollection.xml").root();
    EXPECT_EQ(molecules.name(), "sprites");
    auto list = molecules.elements("sprite");
    ASSERT_EQ(list.size(), 21u);
    for (size_t i = 0; i < list.size(); ++i) {
        // Numbers below ten are padded: index 8 gives molecule09, index 9 gives molecule10.
        std::string id = (i < 9 ? "molecule0" : "molecule") + std::to_string(i + 1);
        EXPECT_EQ(text(list[i], "id"), id);
        EXPECT_EQ(ownFrames(list[i]), 1) << id;
    }
    auto first = list[0].elements("image");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(text(first[0], "texture"), "yellowMolecule");
    EXPECT_DOUBLE_EQ(number(first[0].firstElement("matrix"), "a"), 2);
}

TEST(ShippedArt, CharacterHasItsNineteenAnimationsAndEveryLineFitsItsSpeech) {
    auto root = description("dadareDprites.xml").root();
    ASSERT_EQ(root.name(), "sprites");
    auto anims = root.elements("sprite");
    const std::vector<std::string> names = {"idle_nosmudge", "02Tumlet", "03Tumlet", "04Tumlet", "05Tumlet", "06Tumlet", "07Tumlet",
                                            "08Tumlet", "09Tumlet", "10Tumlet", "11Tumlet", "12Tumlet", "13Tumlet", "14Tumlet",
                                            "15Tumlet", "01Tumlet_sm", "03Tumlet_sm", "16Tumlet_sm", "idle_smudge"};
    // Sizes are asserted first, because the loop below and the fixed indexes 0, 5 and 18 further
    // down rely on them.
    ASSERT_EQ(anims.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(text(anims[i], "id"), "tumlet." + names[i]);

    auto idle = anims[0];
    EXPECT_EQ(ownFrames(idle), 71);
    EXPECT_DOUBLE_EQ(number(idle.firstElement("matrix"), "tx"), 358);
    EXPECT_DOUBLE_EQ(number(idle.firstElement("matrix"), "ty"), 366);
    std::map<std::string, xml::XmlNode> parts;
    for (auto& s : idle.elements("sprite")) parts[text(s, "id")] = s;
    ASSERT_TRUE(parts.count("body") && parts.count("head"));
    EXPECT_EQ(ownFrames(parts["body"]), 1);
    EXPECT_EQ(ownFrames(parts["head"]), 71);
    // The eyes blink on frames 59 to 62 while the pupils are hidden.
    auto eyes = parts["head"].firstElement("movieClip");
    // Maps a key's frame to its texture, so that the closing and reopening of the eyes can be
    // compared: frame 63 has to show again what frame 0 showed.
    std::map<int, std::string> eyeFrames;
    for (auto& k : eyes.elements("matrix")) eyeFrames[int(number(k, "frame"))] = text(k, "texture");
    EXPECT_TRUE(eyeFrames.count(59) && eyeFrames.count(63) && eyeFrames[0] == eyeFrames[63]);
    xml::XmlNode pupils;
    for (auto& im : parts["head"].elements("image"))
        if (text(im, "texture").find("Pupil") != std::string::npos) pupils = im;
    ASSERT_TRUE(pupils);
    std::map<int, bool> shown;
    // A key without the visible attribute counts as shown; the literal text false is what hides
    // it.
    for (auto& k : pupils.elements("matrix")) shown[int(number(k, "frame"))] = text(k, "visible") != "false";
    // A key holds until the next one, so the last key at or before f decides. This relies on
    // std::map running through the frames in ascending order; before the first key the part counts
    // as shown. With a hiding key at 59 and a showing one at 63, frame 62 is hidden.
    auto shownAt = [&](int f) {
        bool v = true;
        for (auto& [frame, s] : shown)
            if (frame <= f) v = s;
        return v;
    };
    EXPECT_TRUE(shownAt(58));
    for (int f = 59; f <= 62; ++f) EXPECT_FALSE(shownAt(f)) << f;
    EXPECT_TRUE(shownAt(63));

    // The bounds leave out the first and last names, the two idle animations, for which the sound
    // list has no speech.
    for (size_t i = 1; i + 1 < names.size(); ++i) {
        // Compared below with the length of the speech at 24 frames a second: a sound of 2000 ms
        // takes 48 frames and starts at 7, so the animation needs 55 or more. The integer division
        // rounds down, so a remainder of less than one frame is ignored.
        int frames = ownFrames(anims[i]);
        EXPECT_GE(frames, 8) << names[i];
        sound::SoundFileInfo info;
        std::string error;
        ASSERT_TRUE(sound::probeSoundFile(readBytes(gameFile("Sound", names[i] + "_sound")), info, &error)) << names[i] << error;
        // The line starts on the speech's frame 7 and must end before the speech does.
        EXPECT_LE(7 + info.lengthMs * 24 / 1000, frames) << names[i] << " is longer than its animation";
    }
    EXPECT_LE(ownFrames(anims[5]), 74) << "06Tumlet must end before the next level starts";
    EXPECT_EQ(ownFrames(anims[18]), 71);
}

// The pictures of the figures the lab's layout places by their bounds (the
// character's pieces, the flask's glass, the jars, the drop tubes) keep
// transparent room round their drawings: no stroke, puff or lid is cut at a
// texture's edge. The one edge that may be cut is the tuxedo's bottom, which
// the layout puts below the screen.
TEST(ShippedArt, NoPieceOfTheLabsFiguresIsCutAtItsTexturesEdge) {
    // Entries join the region's name and the edge with a blank, the same key that is built in the
    // check below.
    const std::set<std::string> allowed = {"tumletTuxedo bottom"};
    std::string cut;
    int checked = 0;
    for (auto& [atlasName, xmlAsset, imageAsset] : kAtlases) {
        const bool character = std::string(atlasName) == "tumlet";
        auto doc = xml::XmlDocument::parse(readText(gameFile("Text", xmlAsset)));
        ASSERT_TRUE(doc && doc->root()) << xmlAsset;
        auto page = draw::BitmapData::loadImage(gameFile("Skin", imageAsset).string());
        ASSERT_TRUE(page) << imageAsset;
        for (auto& region : doc->root().elements("SubTexture")) {
            const std::string name = text(region, "name");
            static const std::set<std::string> figures = {"backGlass", "frontGlass", "jarBack1", "jarBack2", "jarFront",
                                                          "dropTubeClosed"};
            // In the character's atlas the regions are checked without exception, in the others
            // those named in figures alone.
            if (!character && !figures.count(name)) continue;
            ++checked;
            const int x0 = int(number(region, "x")), y0 = int(number(region, "y"));
            const int w = int(number(region, "width")), h = int(number(region, "height"));
            // Coordinates are relative to the region and shifted by its corner to reach the page;
            // a pixel counts as ink at any alpha above 0.
            auto inked = [&](int x, int y) { return page->getPixel32(x0 + x, y0 + y) >> 24 != 0; };
            struct Edge {
                const char* name;
                bool any;
            };
            bool top = false, bottom = false, left = false, right = false;
            // The first and last rows are scanned here, the columns in the next loop, so a corner
            // pixel counts for two edges.
            for (int x = 0; x < w; ++x) top = top || inked(x, 0), bottom = bottom || inked(x, h - 1);
            for (int y = 0; y < h; ++y) left = left || inked(0, y), right = right || inked(w - 1, y);
            for (const Edge& e : {Edge{"top", top}, Edge{"bottom", bottom}, Edge{"left", left}, Edge{"right", right}})
                if (e.any && !allowed.count(name + " " + e.name)) cut += " " + name + " (" + e.name + ")";
        }
    }
    // Guards against an empty pass: had the names changed so that few regions were selected, cut
    // would be empty as well.
    EXPECT_GT(checked, 30);
    EXPECT_EQ(cut, "") << "drawn up to the edge of their textures";
}

// The start menu's picture of Tumlet, waving, stands on the screen's bottom
// edge: all of him is in it, nothing touches its sides or its top.
TEST(ShippedArt, TheStartMenusPictureOfTumletTouchesNeitherItsSidesNorItsTop) {
    std::string error;
    auto game = installLibrary(kGame / "device-assets" / "vozizid-oru-assets.alib", &error);
    ASSERT_TRUE(game) << error;
    auto splash = std::dynamic_pointer_cast<display::DisplayObjectContainer>(game->createDisplayObject("splash"));
    ASSERT_TRUE(splash);
    auto shown = splash->getChildByName("bottomRight");
    auto picture = std::dynamic_pointer_cast<display::Bitmap>(shown);
    // The child may be the bitmap itself or a container around it, and both are accepted; in a
    // container the first child is taken.
    if (!picture)
        if (auto holder = std::dynamic_pointer_cast<display::DisplayObjectContainer>(shown))
            picture = std::dynamic_pointer_cast<display::Bitmap>(holder->getChildAt(0));
    ASSERT_TRUE(picture && picture->bitmapData()) << "no picture of Tumlet on the start menu";
    const auto& data = *picture->bitmapData();
    int inked = 0;
    std::string touches;
    for (int y = 0; y < data.height(); ++y)
        for (int x = 0; x < data.width(); ++x) {
            if (data.getPixel32(x, y) >> 24 == 0) continue;
            ++inked;
            // The find keeps an edge from being listed again for further pixels; the bottom is
            // left out, since the figure may touch it.
            if (y == 0 && touches.find("top") == std::string::npos) touches += " top";
            if (x == 0 && touches.find("left") == std::string::npos) touches += " left";
            if (x == data.width() - 1 && touches.find("right") == std::string::npos) touches += " right";
        }
    // Without a least amount of ink an empty picture would pass the edge check.
    EXPECT_GT(inked, data.width() * data.height() / 4) << "Tumlet is drawn";
    EXPECT_EQ(touches, "");
}

TEST(ShippedArt, EverySoundDecodes) {
    for (auto& [name, source] : gameSection("Sound")) {
        sound::SoundFileInfo info;
        std::string error;
        EXPECT_TRUE(sound::probeSoundFile(readBytes(gameFile("Sound", name)), info, &error)) << name << ": " << error;
        // Decoding alone would accept a nearly empty file; the length has to lie strictly between
        // 20 ms and 4 s.
        EXPECT_GT(info.lengthMs, 20) << name;
        EXPECT_LT(info.lengthMs, 4000) << name;
    }
}

TEST(ShippedArt, LibrariesHoldEverySymbolWithItsNamedChildren) {
    std::string error;
    auto base = installLibrary(kBase / "device-assets" / "game-base-assets.alib", &error);
    ASSERT_TRUE(base) << error;
    auto clip = [&](const std::shared_ptr<library::AssetLibrary>& lib, const std::string& name) {
        return std::dynamic_pointer_cast<display::MovieClip>(lib->createDisplayObject(name));
    };
    // A null parent or one that is no container gives null, because dynamic_pointer_cast passes
    // null through. Chained look-ups therefore end as a failed expectation and not as a crash.
    auto child = [](const display::DisplayObjectPtr& parent, const std::string& name) -> display::DisplayObjectPtr {
        auto c = std::dynamic_pointer_cast<display::DisplayObjectContainer>(parent);
        return c ? c->getChildByName(name) : nullptr;
    };
    auto isText = [&](const display::DisplayObjectPtr& parent, const std::string& name) {
        return bool(std::dynamic_pointer_cast<display::TextField>(child(parent, name)));
    };
    auto frames = [](const std::shared_ptr<library::AssetLibrary>& lib, const std::string& name) {
        auto s = lib->description().find(name);
        return s ? s->frames : 0;
    };

    for (const char* screen : {"GameEndScreenWeb", "GameEndScreenMobile"}) {
        auto end = clip(base, screen);
        ASSERT_TRUE(end) << screen;
        for (const char* c : {"background", "gameOverAnimation", "PiggyBank", "scoreValues", "connectionMsg", "connectionMsg2",
                              "zuzeRodiSentMessage", "downloadAppMessage"})
            EXPECT_TRUE(child(end, c)) << screen << " lacks " << c;
        auto values = child(end, "scoreValues");
        for (const char* t : {"score", "cash", "bonus"}) EXPECT_TRUE(isText(values, t)) << screen << " " << t;
        EXPECT_TRUE(std::dynamic_pointer_cast<display::MovieClip>(child(values, "bestScoreIcon"))) << screen;
        EXPECT_TRUE(std::dynamic_pointer_cast<display::MovieClip>(child(values, "bonusLabel"))) << screen;
        for (const char* anim : {"gameOverAnimation", "PiggyBank"}) {
            auto mc = std::dynamic_pointer_cast<display::MovieClip>(child(end, anim));
            ASSERT_TRUE(mc) << anim;
            EXPECT_GT(mc->totalFrames(), 1) << anim;
        }
        auto note = std::dynamic_pointer_cast<display::MovieClip>(child(end, "connectionMsg2"));
        ASSERT_TRUE(note);
        EXPECT_EQ(note->totalFrames(), 2);
    }
    auto labels = base->description().find("ConnectionMsg")->labels;
    // Frames are counted from 1 here: the label true stands on the first frame and false on the
    // second.
    EXPECT_EQ(labels, (std::map<std::string, int>{{"false", 2}, {"true", 1}}));

    for (const char* panel : {"standAlonePanelLandscape", "standAlonePanePortrait"}) {
        auto p = clip(base, panel);
        ASSERT_TRUE(p) << panel;
        auto middle = child(p, "middle");
        ASSERT_TRUE(middle) << panel;
        EXPECT_TRUE(child(middle, "userNameHolder") && child(middle, "passwordHolder")) << panel;
        EXPECT_TRUE(isText(middle, "cashTxt") && isText(middle, "cashShadowTxt")) << panel;
        EXPECT_TRUE(child(p, "connectionMsg2") && child(p, "zuzeRodiSentMessage") && child(p, "background")) << panel;
    }
    // A missing symbol gives 0 by 0, so the size checks fail with the symbol's name in the
    // message.
    auto skinSize = [&](const std::string& name) {
        auto s = base->createDisplayObject(name);
        return s ? std::pair<double, double>(s->width(), s->height()) : std::pair<double, double>(0, 0);
    };
    for (const char* s : {"YellowBtnUpState", "YellowBtnDownState", "BlueBtnUpState", "BlueBtnDownState"})
        EXPECT_EQ(skinSize(s), (std::pair<double, double>(200, 44))) << s;
    for (const char* s : {"CloseButtonUpState", "CloseButtonOverState", "CloseButtonDownState", "CloseButtonDisabledState"})
        EXPECT_EQ(skinSize(s), (std::pair<double, double>(60, 60))) << s;
    for (const char* s : {"PreviousButtonUpState", "PreviousButtonOverState", "PreviousButtonDisabledState", "NextButtonUpState",
                          "NextButtonOverState", "NextButtonDisabledState", "arcadeFrame", "topBarLeft", "topBarCenter",
                          "topBarRight"})
        EXPECT_GT(skinSize(s).first, 0) << s;
    EXPECT_TRUE(child(clip(base, "tallMobileFrame"), "close_btn"));
    EXPECT_EQ(frames(base, "soundBtn"), 2);
    // The classic bar's label pieces and icon are pictures of the loaded
    // content: one height for the three pieces, the centre a tile.
    auto content = base->createRoot();
    ASSERT_TRUE(content);
    // 0 means not yet set: the first piece fixes the height and the following ones have to match
    // it.
    double pieceHeight = 0;
    for (const char* piece : {"buttonLeft", "buttonCenterFill", "buttonRight", "zuzerodi"}) {
        auto holder = std::dynamic_pointer_cast<display::MovieClip>(child(content, piece));
        ASSERT_TRUE(holder && holder->numChildren() > 0) << piece;
        auto picture = std::dynamic_pointer_cast<display::Bitmap>(holder->getChildAt(0));
        ASSERT_TRUE(picture) << piece;
        // The icon has to exist as a picture, but its height is free.
        if (std::string(piece) == "zuzerodi") continue;
        if (pieceHeight == 0) pieceHeight = picture->height();
        EXPECT_EQ(picture->height(), pieceHeight) << piece;
    }
    EXPECT_LT(pieceHeight, skinSize("topBarLeft").second);
    for (const char* bitmap : {"zuzerodi", "BG_Blue"}) {
        auto s = base->description().find(bitmap);
        ASSERT_TRUE(s) << bitmap;
        EXPECT_EQ(s->type, library::LibraryDescription::SymbolType::Bitmap) << bitmap;
    }
    for (const char* snd : {"AudioGeneralClick", "AudioSuccess"}) {
        auto s = base->description().find(snd);
        ASSERT_TRUE(s) << snd;
        // The sound is attached to frame 2, so three frames or more leave at least one after it.
        EXPECT_GE(s->frames, 3) << snd;
        ASSERT_EQ(s->sounds.size(), 1u) << snd;
        EXPECT_EQ(s->sounds[0].frame, 2) << snd;
        EXPECT_FALSE(base->sound(s->sounds[0].symbol).isUndefined()) << snd;
    }

    auto game = installLibrary(kGame / "device-assets" / "vozizid-oru-assets.alib", &error);
    ASSERT_TRUE(game) << error;
    EXPECT_TRUE(child(clip(game, "splash"), "background"));
    EXPECT_TRUE(clip(game, "cursor"));
    auto instructions = clip(game, "instructions");
    ASSERT_TRUE(instructions);
    EXPECT_TRUE(isText(instructions, "instructionsTopText"));
    auto bottom = std::dynamic_pointer_cast<display::TextField>(child(instructions, "instructionsBottomText"));
    ASSERT_TRUE(bottom);
    EXPECT_NE(bottom->text().find("[X]"), std::string::npos);
    int pages = 0;
    // Counts pages from 1 and stops at the first missing number, so the numbering must have no gap
    // for the later pages to be checked.
    while (auto page = child(instructions, "instructionsPage" + std::to_string(pages + 1))) {
        ++pages;
        auto cell = child(page, "InstructionsCell0");
        ASSERT_TRUE(cell) << pages;
        for (const char* t : {"cellText", "cellText2", "cellText3"}) EXPECT_TRUE(isText(cell, t)) << pages << " " << t;
    }
    EXPECT_GE(pages, 2);
}

// The in-world framework's library holds every symbol the system boxes
// look up, with the children they use; each award skin's root holds "skin"
// with its four places.
TEST(ShippedArt, InWorldLibrariesHoldTheBoxesSymbols) {
    std::string error;
    auto lib = installLibrary(kData / "inWorld" / "in-world-framework.alib", &error);
    ASSERT_TRUE(lib) << error;
    auto container = [](const display::DisplayObjectPtr& o) { return std::dynamic_pointer_cast<display::DisplayObjectContainer>(o); };
    auto child = [&](const display::DisplayObjectPtr& parent, const std::string& name) -> display::DisplayObjectPtr {
        auto c = container(parent);
        return c ? c->getChildByName(name) : nullptr;
    };
    const std::vector<std::string> nine = {"T", "TR", "L", "F", "R", "BL", "B", "BR"};
    auto device = lib->createDisplayObject("MessageBoxDEVICE");
    ASSERT_TRUE(device);
    for (const auto& part : nine) EXPECT_TRUE(child(device, part)) << "MessageBoxDEVICE " << part;
    auto web = lib->createDisplayObject("MessageBoxWEB");
    ASSERT_TRUE(web);
    EXPECT_TRUE(std::dynamic_pointer_cast<display::TextField>(child(web, "msg")));
    auto parts = child(web, "windowParts");
    for (const auto& part : nine) EXPECT_TRUE(child(parts, part)) << "windowParts " << part;
    for (const char* frame : {"IconWindowDEVICE", "IconWindowWEB"}) {
        auto holder = container(child(lib->createDisplayObject(frame), "iconHolder"));
        ASSERT_TRUE(std::dynamic_pointer_cast<display::MovieClip>(holder)) << frame;
        ASSERT_EQ(holder->numChildren(), 1) << frame;  // the picture that sizes the icon
        EXPECT_GT(holder->width(), 40) << frame;
    }
    auto button = lib->createDisplayObject("GenericButton");
    for (const char* part : {"leftPart", "midPart", "rightPart"}) {
        auto clip = std::dynamic_pointer_cast<display::MovieClip>(child(button, part));
        ASSERT_TRUE(clip) << part;
        EXPECT_EQ(clip->totalFrames(), 3) << part;
    }
    EXPECT_GT(lib->createDisplayObject("MagicPnew")->width(), 100);
    auto click = lib->description().find("AudioGeneralClick");
    // Has to be an assertion and not an expectation, since the pointer is dereferenced straight
    // after.
    ASSERT_TRUE(click);
    ASSERT_EQ(click->sounds.size(), 1u);
    EXPECT_EQ(click->sounds[0].frame, 2);

    for (const char* skin : {"pet-wish-complete", "trophy-award", "game-award"}) {
        auto award = installLibrary(kData / "assetHost" / "alib" / "skin" / "system-dialogue" / (std::string(skin) + ".alib"), &error);
        ASSERT_TRUE(award) << skin << ": " << error;
        // The award is reached through the library's root, where skin is a named child, and not
        // created by symbol name as the boxes above are.
        auto root = award->createRoot();
        auto s = std::dynamic_pointer_cast<display::MovieClip>(child(root, "skin"));
        ASSERT_TRUE(s) << skin;
        EXPECT_GT(s->totalFrames(), 1) << skin;  // it plays while shown
        EXPECT_TRUE(std::dynamic_pointer_cast<display::TextField>(child(s, "message"))) << skin;
        for (const char* place : {"okButtonHolder", "iconHolder", "soundHolder"})
            EXPECT_TRUE(std::dynamic_pointer_cast<display::MovieClip>(child(s, place))) << skin << " " << place;
        auto sound = award->description().find("fanfare");
        ASSERT_TRUE(sound) << skin;
        EXPECT_EQ(sound->sounds.size(), 1u) << skin;
    }
}

// Regenerates everything into a temporary folder and compares it with data/.
// Needs the generator's packages (scripts/setup installs them) and the packer.
TEST(ShippedArt, GeneratorReproducesTheShippedData) {
    // Finds the packer relative to the running test program, which /proc gives on Linux: a binary
    // at build/tests/x leads to build/tools/alib-pack.
    const stdfs::path packer = stdfs::canonical("/proc/self/exe").parent_path().parent_path() / "tools" / "alib-pack";
    // std::system returns the shell's status, so a non-zero value means that a package or program
    // is absent, and the test is skipped instead of failing.
    if (std::system("/usr/bin/python3 -c 'import cairo, numpy' >/dev/null 2>&1") != 0 ||
        std::system("command -v espeak-ng >/dev/null 2>&1 && command -v oggenc >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "the generator's packages are not installed (scripts/setup)";
    if (!stdfs::exists(packer)) GTEST_SKIP() << "alib-pack is not built: " << packer;
    testsupport::TempDir out;
    // Paths stand in single quotes to survive blanks in them, so they must not contain a single
    // quote. The log is written to the top of the output folder, outside the folders compared
    // below, so it does not count as a generated file.
    const std::string command = "/usr/bin/python3 '" + (kRepo / "tools" / "assetgen" / "generate.py").string() + "' '" +
                                out.str() + "' --packer '" + packer.string() + "' > '" + out.str() + "/log.txt' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << readText(out.path() / "log.txt");
    std::string differences;
    // Filled by the first pass and read by the second: paths relative to the root, spelled the
    // same way for both trees.
    std::set<std::string> seen;
    for (const char* folder :
         {"subApplications/vozizid-oru", "subApplications/game-base", "inWorld", "assetHost/alib/skin/system-dialogue"}) {
        // First pass, from generated to shipped: finds files that data/ lacks or holds with
        // different bytes.
        for (auto& e : stdfs::recursive_directory_iterator(out.path() / folder)) {
            if (!e.is_regular_file()) continue;
            auto rel = stdfs::relative(e.path(), out.path()).generic_string();
            seen.insert(rel);
            if (!stdfs::exists(kData / rel))
                differences += " missing:" + rel;
            else if (readBytes(e.path()) != readBytes(kData / rel))
                differences += " differs:" + rel;
        }
        // Second pass, from shipped to generated: finds files in data/ that the generator did not
        // make. It needs seen to be complete for this folder.
        for (auto& e : stdfs::recursive_directory_iterator(kData / folder)) {
            auto rel = stdfs::relative(e.path(), kData).generic_string();
            if (e.is_regular_file() && !seen.count(rel)) differences += " not generated:" + rel;
        }
    }
    EXPECT_EQ(differences, "") << "run tools/assetgen/generate.py and commit data/";
}
