/*
 * Lets a test run the real registration and look-up code of the media store on content held in
 * memory. The test fills the public maps by asset name and then calls a registration method; the
 * base class asks the protected overrides for that name and gets the map entry or an empty result.
 * The free functions make matching content: a plain picture, and the XML that cuts it into named
 * regions.
 */
#pragma once
// A media store whose "loaded files" a test supplies, and pictures to cut.
#include <map>
#include <optional>
#include <string>

#include "gameBase/assets/Resource.hpp"
#include "platform/draw/BitmapData.hpp"
#include "platform/sound/Sound.hpp"

namespace mediafixture {

// The using-declarations make the base's registration methods callable from a test.
class TestStore : public gameBase::assets::Resource {
public:
    std::map<std::string, std::string> texts;
    std::map<std::string, platform::display::BitmapDataPtr> pictures;
    std::map<std::string, gameBase::assets::SoundPtr> sounds;

    using Resource::addSoundtoMap;
    using Resource::addTextureAtlasToMap;
    using Resource::registerBitmapFont;

protected:
    std::optional<std::string> loadedText(const std::string& name) const override {
        auto it = texts.find(name);
        return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    platform::display::BitmapDataPtr loadedPicture(const std::string& name) const override {
        auto it = pictures.find(name);
        return it == pictures.end() ? nullptr : it->second;
    }
    gameBase::assets::SoundPtr loadedSound(const std::string& name) const override {
        auto it = sounds.find(name);
        return it == sounds.end() ? nullptr : it->second;
    }
};

// A picture of w × h in one colour (0xAARRGGBB).
inline platform::display::BitmapDataPtr picture(int w, int h, uint32_t argb) {
    return std::make_shared<platform::display::BitmapData>(w, h, true, argb);
}

// An atlas XML of (name, x, y, w, h) regions.
struct Region {
    std::string name;
    int x, y, w, h;
};
// Regions are written in the given order and repeated names are kept, which the tests on sorting
// and on duplicate names rely on. Names go in unescaped, so they must not contain XML special
// characters.
inline std::string atlasXml(const std::vector<Region>& regions) {
    std::string xml = "<TextureAtlas imagePath=\"atlas.png\">";
    for (const auto& r : regions)
        xml += "<SubTexture name=\"" + r.name + "\" x=\"" + std::to_string(r.x) + "\" y=\"" + std::to_string(r.y) +
               "\" width=\"" + std::to_string(r.w) + "\" height=\"" + std::to_string(r.h) + "\"/>";
    return xml + "</TextureAtlas>";
}

}  // namespace mediafixture
