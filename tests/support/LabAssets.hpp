#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "subApplications/vozizidOru/resource/Assets.hpp"

namespace testsupport {

// A media store of the lab game for tests: small atlases drawn in the test
// (each texture a rectangle of one colour) and description texts.
class LabAssets : public subApplications::vozizidOru::resource::Assets {
public:
    struct Region {
        std::string name;
        int width, height;
        uint32_t argb;
    };
    // An atlas of the regions, laid out in a row.
    void addAtlas(const std::string& atlasName, const std::vector<Region>& regions);
    void addXml(const std::string& assetName, const std::string& text) { addText(assetName, text); }
    void addPicture(const std::string& assetName, int width, int height, uint32_t argb);
};

}  // namespace testsupport
