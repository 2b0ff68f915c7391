#include "subApplications/vozizidOru/resource/Assets.hpp"

#include "platform/base/Trace.hpp"

namespace subApplications::vozizidOru::resource {

namespace {
Assets* g_instance = nullptr;
}

Assets::Assets() { g_instance = this; }
Assets::~Assets() {
    if (g_instance == this) g_instance = nullptr;
}
Assets* Assets::getInstance() { return g_instance; }

void Assets::init(const void*) {}

void Assets::cleanup() {
    atlases_.clear();
    texts_.clear();
    bitmaps_.clear();
}

platform::gpu::TexturePtr Assets::getTexture(const std::string& name, double scaleModifier) const {
    for (auto& [n, atlas] : atlases_) {
        if (auto t = atlas->getTexture(name)) {
            if (scaleModifier == 1) return t;
            return platform::gpu::Texture::fromTexture(t, std::nullopt, std::nullopt, false, scaleModifier);
        }
    }
    return nullptr;
}

std::vector<platform::gpu::TexturePtr> Assets::getTextures(const std::string& prefix) const {
    for (auto& [n, atlas] : atlases_) {
        auto list = atlas->getTextures(prefix);
        if (!list.empty()) return list;
    }
    return {};
}

std::unique_ptr<platform::xml::XmlDocument> Assets::getLoadedXML(const std::string& assetName) const {
    auto it = texts_.find(assetName);
    if (it == texts_.end()) {
        platform::base::trace("WARNING: [uResource.getLoadedXML()] asset with key: " + assetName + " wasn't loaded");
        return nullptr;
    }
    return platform::xml::XmlDocument::parse(it->second);
}

platform::gpu::TexturePtr Assets::getTextureFromBitmap(const std::string& assetName) const {
    auto it = bitmaps_.find(assetName);
    if (it == bitmaps_.end()) return nullptr;
    return platform::gpu::Texture::fromBitmapData(it->second);
}

platform::gpu::TexturePtr Assets::getTextureFromAtlas(const std::string& atlasName, const std::string& textureName,
                                                      double scaleModifier) const {
    for (auto& [n, atlas] : atlases_) {
        if (n != atlasName) continue;
        auto t = atlas->getTexture(textureName);
        if (!t || scaleModifier == 1) return t;
        return platform::gpu::Texture::fromTexture(t, std::nullopt, std::nullopt, false, scaleModifier);
    }
    return nullptr;
}

void Assets::addTextureAtlas(const std::string& name, std::shared_ptr<platform::gpu::TextureAtlas> atlas) {
    if (atlas) atlases_.emplace_back(name, std::move(atlas));
}
void Assets::addText(const std::string& name, std::string text) { texts_[name] = std::move(text); }
void Assets::addBitmap(const std::string& name, platform::draw::BitmapDataPtr bitmap) {
    bitmaps_[name] = std::move(bitmap);
}

}  // namespace subApplications::vozizidOru::resource
