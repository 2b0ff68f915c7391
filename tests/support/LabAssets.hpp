#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "subApplications/vozizidOru/resource/Assets.hpp"

namespace testsupport {

// The lab game's media store over files held in memory instead of a
// loaded asset group: small atlases drawn in the test (each texture a
// rectangle of one colour), description texts and pictures.
class LabAssets : public subApplications::vozizidOru::resource::Assets {
public:
    struct Region {
        std::string name;
        int width, height;
        uint32_t argb;
    };
    // Files of an atlas ("<name>.xml" and its picture) of the regions laid
    // out in a row, registered at once under the atlas name.
    void addAtlas(const std::string& atlasName, const std::vector<Region>& regions);
    // Only the files, for init() to register.
    void addAtlasFiles(const std::string& xmlName, const std::string& pictureName, const std::vector<Region>& regions);
    void addXml(const std::string& assetName, const std::string& text) { texts_[assetName] = text; }
    void addPicture(const std::string& assetName, int width, int height, uint32_t argb);
    void addPicture(const std::string& assetName, platform::draw::BitmapDataPtr picture) {
        pictures_[assetName] = std::move(picture);
    }
    void addSound(const std::string& assetName, gameBase::assets::SoundPtr sound) { sounds_[assetName] = sound; }
    // The shipped pictures, texts and sounds of the game's asset map
    // (data/subApplications/vozizid-oru), by their asset names; the compiled
    // library is left out. False when the map is missing.
    bool loadShipped();

protected:
    std::optional<std::string> loadedText(const std::string& name) const override;
    platform::draw::BitmapDataPtr loadedPicture(const std::string& name) const override;
    gameBase::assets::SoundPtr loadedSound(const std::string& name) const override;

private:
    std::map<std::string, std::string> texts_;
    std::map<std::string, platform::draw::BitmapDataPtr> pictures_;
    std::map<std::string, gameBase::assets::SoundPtr> sounds_;
};

}  // namespace testsupport
