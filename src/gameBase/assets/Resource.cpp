/*
 * Turns loaded files into atlases, fonts and sounds, and finds them again by key or by texture
 * name. A derived store calls the add and register methods, which read their files through
 * loadedText, loadedPicture and loadedSound. Atlases and sounds go into one map with a shared key
 * space, so a later entry replaces an earlier one of the same key. Atlases that loaded also join a
 * list, which getTexture and getTextures search in order. Fonts are handed to TextField instead
 * and are not kept here.
 */
#include "gameBase/assets/Resource.hpp"

#include <cmath>
#include <cstdlib>

#include "platform/base/Trace.hpp"
#include "platform/gpu/TextField.hpp"

namespace gameBase::assets {

namespace {
void warn(const std::string& line) { platform::base::trace(line); }

// A decimal number of an attribute; missing or unreadable counts as 0.
double number(const platform::xml::XmlNode& node, const char* name) {
    auto v = node.attribute(name);
    if (!v) return 0;
    std::string text(*v);
    char* end = nullptr;
    double d = std::strtod(text.c_str(), &end);
    // strtod stops at the first character that does not fit: "12px" gives 12, while "px" leaves
    // end at the start and gives 0. An overflow such as "1e999" comes back as infinity and also
    // counts as 0.
    if (end == text.c_str() || std::isnan(d) || std::isinf(d)) return 0;
    return d;
}
}  // namespace

Resource::Resource() { instance = this; }

Resource::~Resource() {
    // A store that a newer one has replaced leaves the pointer to the newer one.
    if (instance == this) instance = nullptr;
}

bool Resource::parseBoolean(const std::string& value) {
    // Only these four spellings count as true; "yes", "tRUE" or " true" with a space give false.
    return value == "true" || value == "TRUE" || value == "True" || value == "1";
}

void Resource::init(const std::shared_ptr<services::assetLoaderService::interfaces::IAssetLoaderObject>&) {}

platform::gpu::TexturePtr Resource::rescale(const platform::gpu::TexturePtr& t, double scaleModifier) {
    // Null passes straight through, so lookups can hand over their result untested. A modifier of
    // 1 returns the shared texture itself, not a new view.
    if (!t || scaleModifier == 1) return t;
    return platform::gpu::Texture::fromTexture(t, std::nullopt, std::nullopt, false, scaleModifier);
}

platform::gpu::TexturePtr Resource::getTexture(const std::string& name, double scaleModifier) const {
    for (const auto& atlas : atlasses)
        if (auto t = atlas->getTexture(name)) return rescale(t, scaleModifier);
    return nullptr;
}

std::vector<platform::gpu::TexturePtr> Resource::getTextures(const std::string& prefix) const {
    // Lists are not merged across atlases, so frames sharing a prefix must lie in one atlas to
    // come back together.
    for (const auto& atlas : atlasses) {
        auto list = atlas->getTextures(prefix);
        if (!list.empty()) return list;
    }
    return {};
}

TextureAtlasPtr Resource::getTextureAtlasFromMap(const std::string& key) const {
    auto it = map.find(key);
    // A key that belongs to a sound, or to an atlas that failed to load, gives null just like an
    // unknown key.
    return it == map.end() ? nullptr : it->second.atlas;
}

platform::gpu::TexturePtr Resource::getTextureFromMapByName(const std::string& atlasName, const std::string& name,
                                                            double scaleModifier) const {
    auto atlas = getTextureAtlasFromMap(atlasName);
    return atlas ? rescale(atlas->getTexture(name), scaleModifier) : nullptr;
}

std::optional<std::vector<platform::gpu::TexturePtr>> Resource::getTexturesFromMapByName(
    const std::string& atlasName, const std::string& prefix) const {
    auto atlas = getTextureAtlasFromMap(atlasName);
    // An empty optional means there is no atlas under the key, which a caller can tell apart from
    // an atlas without matching names.
    if (!atlas) return std::nullopt;
    return atlas->getTextures(prefix);
}

platform::gpu::TexturePtr Resource::getTextureFromBitmap(const std::string& assetName) const {
    auto bitmap = getLoadedBitmap(assetName);
    return bitmap ? platform::gpu::Texture::fromBitmapData(bitmap, false) : nullptr;
}

// For "hud.coin" this reads hud.xml and hud.png and cuts out the SubTexture named "coin". Parts
// after a second dot are ignored, and a key without a dot gives null with no warning. Both files
// are looked up and the XML parsed on each call.
std::shared_ptr<platform::display::Bitmap> Resource::getBitmapFromPngAndXml(const std::string& combinedKey,
                                                                            double scale) const {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = combinedKey.find('.', start);
        parts.push_back(combinedKey.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2) return nullptr;
    auto xml = getLoadedXML(parts[0] + ".xml");
    auto image = getLoadedBitmap(parts[0] + ".png");
    if (!xml || !image || !xml->root()) return nullptr;

    platform::draw::BitmapDataPtr cut;
    for (const auto& sub : xml->root().elements("SubTexture")) {
        auto name = sub.attribute("name");
        if (!name || *name != parts[1]) continue;
        double x = number(sub, "x"), y = number(sub, "y");
        // Sizes round down to whole pixels: a width of 25 at scale 0.5 gives 12.
        double w = std::floor(number(sub, "width") * scale), h = std::floor(number(sub, "height") * scale);
        // Drops the cut of an earlier element with this name, so the last one decides even when
        // its own size is unusable.
        cut.reset();
        // Tested before the conversion to int. A missing width or height reads as 0 and is turned
        // away here.
        if (w < 1 || h < 1 || w > platform::draw::BitmapData::MAX_SIDE ||
            h > platform::draw::BitmapData::MAX_SIDE)
            continue;
        // The region's corner moves to the origin first, then everything is scaled. With x 40 and
        // scale 0.5, source column 60 lands at 10; scaling first would put it at -10.
        platform::draw::Matrix m;
        m.translate(-x, -y);
        m.scale(scale, scale);
        cut = std::make_shared<platform::draw::BitmapData>(int(w), int(h), true, 0x00000000);
        cut->draw(image, m, nullptr, false);
    }
    if (!cut) return nullptr;
    return std::make_shared<platform::display::Bitmap>(cut, true);
}

std::unique_ptr<platform::xml::XmlDocument> Resource::getLoadedXML(const std::string& key) const {
    auto text = loadedText(key);
    std::unique_ptr<platform::xml::XmlDocument> doc;
    if (text && !text->empty()) doc = platform::xml::XmlDocument::parse(*text);
    // One test covers missing text, empty text, text that does not parse and a document without a
    // root.
    if (!doc || !doc->root()) {
        warn("WARNING: [uResource.getLoadedXML()] asset with key: " + key + " wasn't loaded");
        return nullptr;
    }
    return doc;
}

platform::draw::BitmapDataPtr Resource::getLoadedBitmap(const std::string& key) const {
    auto bitmap = loadedPicture(key);
    // A picture that was already disposed counts as missing, since its pixels can no longer be
    // used.
    if (!bitmap || bitmap->disposed()) {
        warn("WARNING: [uResource.getLoadedBitmap()] asset with key: " + key + " wasn't loaded");
        return nullptr;
    }
    return bitmap;
}

// The atlas is built from the raw text; the parsed XML serves only as a check that the text is
// valid. All the files are read before the test, so each missing one writes its own warning ahead
// of the line naming both keys.
TextureAtlasPtr Resource::getTextureAtlas(const std::string& xmlAssetName, const std::string& imageAssetName) const {
    auto text = loadedText(xmlAssetName);
    auto xml = getLoadedXML(xmlAssetName);
    auto bitmap = getLoadedBitmap(imageAssetName);
    if (!xml || !bitmap || !text) {
        warn("WARNING: [uResources.getTextureAtlas()] assets for Texture Atlas were not loaded, xml key: " +
             xmlAssetName + " , image key: " + imageAssetName);
        return nullptr;
    }
    auto texture = platform::gpu::Texture::fromBitmapData(bitmap, false);
    return std::make_shared<platform::gpu::TextureAtlas>(texture, *text);
}

void Resource::addTextureAtlasToMap(const std::string& textureAtlasName, const std::string& xmlAssetName,
                                    const std::string& imageAssetName) {
    auto atlas = getTextureAtlas(xmlAssetName, imageAssetName);
    // A failed load still stores an empty entry, replacing what the key held. The list is only
    // added to: after registering a name twice, the map gives the new atlas while getTexture still
    // searches the old one first.
    map[textureAtlasName] = Entry{atlas, nullptr, nullptr};
    if (atlas) atlasses.push_back(atlas);
}

void Resource::registerBitmapFont(const std::string& fontName, const std::string& xmlAssetName,
                                  const std::string& imageAssetName) {
    auto text = loadedText(xmlAssetName);
    auto xml = getLoadedXML(xmlAssetName);
    auto bitmap = getLoadedBitmap(imageAssetName);
    platform::gpu::BitmapFontPtr font;
    if (xml && bitmap && text)
        font = platform::gpu::BitmapFont::fromXml(platform::gpu::Texture::fromBitmapData(bitmap, false), *text);
    // Catches missing files as well as a font that could not be built. The warning tells them
    // apart: a missing part shows as "null", a present image as its size, such as [BitmapData
    // 256x128].
    if (!font) {
        std::string image = bitmap ? "[BitmapData " + std::to_string(bitmap->width()) + "x" +
                                         std::to_string(bitmap->height()) + "]"
                                   : "null";
        warn("WARNING: [uResource.registerBitmapFont()] assets font with name: " + fontName +
             " were not loaded, font xml: " + (xml ? xmlAssetName : std::string("null")) +
             " , font image bitmap: " + image);
        return;
    }
    platform::gpu::TextField::registerBitmapFont(font, fontName);
}

void Resource::addSoundtoMap(const std::string& keyInJSONFile, const std::string& keyInGame) {
    auto sound = loadedSound(keyInJSONFile);
    if (!sound) warn("WARNING: [ByteResource.addSoundtoMap()] asset with key in JSON: " + keyInJSONFile + " wasn't loaded");
    // Without a game key the sound is stored under its JSON key. A missing sound leaves an empty
    // entry, so getSound then returns null.
    map[keyInGame.empty() ? keyInJSONFile : keyInGame] = Entry{nullptr, sound, nullptr};
}

SoundPtr Resource::getSound(const std::string& key) const {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.sound;
}

void Resource::decodeSoon() const {
    for (auto& [key, entry] : map) {
        // Sound entries have no atlas, and an atlas may lack a texture or page, so each link is
        // tested before use.
        if (entry.atlas && entry.atlas->texture() && entry.atlas->texture()->page())
            entry.atlas->texture()->page()->decodeSoon();
        if (entry.bitmap) entry.bitmap->decodeSoon();
    }
}

void Resource::cleanup() {
    // Pictures are disposed before the map lets go of them, even if others still hold them.
    // Atlases and sounds are only released, so one held elsewhere lives on.
    for (auto& [key, entry] : map)
        if (entry.bitmap && !entry.bitmap->disposed()) entry.bitmap->dispose();
    map.clear();
    atlasses.clear();
}

}  // namespace gameBase::assets
