/*
 * Keeps texts, pictures and sounds in three maps by asset name and answers the base class's
 * lookups from them. Tests fill the maps with drawn atlases and single files, or loadShipped()
 * fills them from the asset map on disk. Adding a name again replaces its earlier entry.
 */
#include "support/LabAssets.hpp"

#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/sound/Sound.hpp"

namespace testsupport {

using namespace platform;

void LabAssets::addAtlasFiles(const std::string& xmlName, const std::string& pictureName,
                              const std::vector<Region>& regions) {
    int w = 0, h = 1;
    // Each region takes its width plus one empty column, so neighbours never touch: widths 10 and
    // 20 give w = 11 + 21 = 32, with the second region at x = 11.
    for (auto& r : regions) w += r.width + 1, h = std::max(h, r.height);
    // Without regions w is still 0, so it is raised to 1 and the page becomes one transparent
    // pixel.
    auto page = std::make_shared<draw::BitmapData>(std::max(w, 1), h, true, 0);
    std::string xml = "<TextureAtlas>";
    int x = 0;
    for (auto& r : regions) {
        page->fillRect({double(x), 0, double(r.width), double(r.height)}, r.argb);
        xml += "<SubTexture name=\"" + r.name + "\" x=\"" + std::to_string(x) + "\" y=\"0\" width=\"" +
               std::to_string(r.width) + "\" height=\"" + std::to_string(r.height) + "\"/>";
        x += r.width + 1;
    }
    xml += "</TextureAtlas>";
    texts_[xmlName] = xml;
    pictures_[pictureName] = page;
}

void LabAssets::addAtlas(const std::string& atlasName, const std::vector<Region>& regions) {
    // The files have to be in the maps before the atlas is registered from them by name.
    addAtlasFiles(atlasName + ".xml", atlasName, regions);
    addTextureAtlasToMap(atlasName, atlasName + ".xml", atlasName);
}

void LabAssets::addPicture(const std::string& assetName, int width, int height, uint32_t argb) {
    pictures_[assetName] = std::make_shared<draw::BitmapData>(width, height, true, argb);
}

// An unknown name gives nullopt, which keeps it apart from a text that is present but empty.
std::optional<std::string> LabAssets::loadedText(const std::string& name) const {
    auto it = texts_.find(name);
    if (it == texts_.end()) return std::nullopt;
    return it->second;
}

draw::BitmapDataPtr LabAssets::loadedPicture(const std::string& name) const {
    auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : it->second;
}

gameBase::assets::SoundPtr LabAssets::loadedSound(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second;
}

bool LabAssets::loadShipped() {
    const std::string root = std::string(TUMLET_DATA_DIR) + "/subApplications/";
    std::ifstream in(root + "vozizid-oru/assetmap.json");
    if (!in) return false;
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
    // turns into false.
    auto map = nlohmann::json::parse(in, nullptr, false);
    if (map.is_discarded()) return false;
    auto source = [&](const nlohmann::json& e) {
        std::string s = e.value("Source", "");
        const std::string tag = "[remote]";
        // Only a leading tag is cut off: "[remote]a/b.png" becomes root + "a/b.png".
        if (s.rfind(tag, 0) == 0) s = s.substr(tag.size());
        return root + s;
    };
    for (auto& e : map["AssetMap"]["Skin"]) {
        std::string file = source(e);
        // The length test comes first because size() - 4 would wrap around for a shorter path and
        // substr would throw.
        if (file.size() < 4 || file.substr(file.size() - 4) != ".png") continue;
        if (auto bmp = draw::BitmapData::loadImage(file)) pictures_[e.value("AssetName", "")] = bmp;
    }
    for (auto& e : map["AssetMap"]["Sound"]) {
        std::ifstream f(source(e), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // A sound that does not decode is left out of the map, so looking it up gives null.
        if (auto sound = platform::sound::decodeSound(bytes)) sounds_[e.value("AssetName", "")] = sound;
    }
    for (auto& e : map["AssetMap"]["Text"]) {
        std::ifstream t(source(e));
        std::stringstream ss;
        ss << t.rdbuf();
        texts_[e.value("AssetName", "")] = ss.str();
    }
    return true;
}

}  // namespace testsupport
