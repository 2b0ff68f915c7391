#pragma once
#include <string>

#include "gameBase/assets/Resource.hpp"

namespace subApplications::vozizidOru::resource {

// The game's media store: which atlases, bitmap fonts and sounds of the
// game's asset group are registered, in which order and under which names.
// The atlases' order is the order in which texture look-ups search them.
class Assets : public gameBase::assets::Resource {
public:
    static constexpr const char* GAME_TEXTURE_ATLAS_NAME = "game";

    // The newest store, when it is the game's.
    static Assets* getInstance();

    // Registers everything; the asset group argument is not used (the store
    // reads the game's group through the access point).
    void init(const std::shared_ptr<services::assetLoaderService::interfaces::IAssetLoaderObject>& assetObject =
                  nullptr) override;
    platform::gpu::TexturePtr getTextureFromAtlas(const std::string& atlasName, const std::string& textureName = "",
                                                  double scaleModifier = 1) const;
    // Releases everything, and the pooled parts of the sprite runtime and
    // the atom views, whose textures go with it.
    void cleanup();
};

}  // namespace subApplications::vozizidOru::resource
