#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/BitmapData.hpp"
#include "platform/gpu/TextureAtlas.hpp"
#include "platform/xml/XmlDocument.hpp"

namespace subApplications::vozizidOru::resource {

// The game's media store: which atlases, bitmap fonts and sounds of the
// game's asset group are registered, in which order and under which names.
// The newest store is the one getInstance() gives.
class Assets {
public:
    Assets();
    virtual ~Assets();
    static Assets* getInstance();

    // Registers the game's atlases, fonts and sounds (the asset group
    // argument is not used: the store reads the game's group).
    virtual void init(const void* assetGroup = nullptr);
    virtual void cleanup();

    platform::gpu::TexturePtr getTexture(const std::string& name, double scaleModifier = 1) const;
    std::vector<platform::gpu::TexturePtr> getTextures(const std::string& prefix) const;
    std::unique_ptr<platform::xml::XmlDocument> getLoadedXML(const std::string& assetName) const;
    platform::gpu::TexturePtr getTextureFromBitmap(const std::string& assetName) const;
    platform::gpu::TexturePtr getTextureFromAtlas(const std::string& atlasName, const std::string& textureName = "",
                                                  double scaleModifier = 1) const;

protected:
    void addTextureAtlas(const std::string& name, std::shared_ptr<platform::gpu::TextureAtlas> atlas);
    void addText(const std::string& name, std::string text);
    void addBitmap(const std::string& name, platform::draw::BitmapDataPtr bitmap);

private:
    std::vector<std::pair<std::string, std::shared_ptr<platform::gpu::TextureAtlas>>> atlases_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, platform::draw::BitmapDataPtr> bitmaps_;
};

}  // namespace subApplications::vozizidOru::resource
