#include "support/LabAssets.hpp"

#include "platform/gpu/TextureAtlas.hpp"

namespace testsupport {

using namespace platform;

void LabAssets::addAtlas(const std::string& atlasName, const std::vector<Region>& regions) {
    int w = 0, h = 1;
    for (auto& r : regions) w += r.width + 1, h = std::max(h, r.height);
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
    auto atlas = std::make_shared<gpu::TextureAtlas>(gpu::Texture::fromBitmapData(page), xml);
    addTextureAtlas(atlasName, atlas);
}

void LabAssets::addPicture(const std::string& assetName, int width, int height, uint32_t argb) {
    addBitmap(assetName, std::make_shared<draw::BitmapData>(width, height, true, argb));
}

}  // namespace testsupport
