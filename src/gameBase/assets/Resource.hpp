#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/BitmapData.hpp"
#include "platform/display/Shape.hpp"
#include "platform/gpu/BitmapFont.hpp"
#include "platform/gpu/Texture.hpp"
#include "platform/gpu/TextureAtlas.hpp"
#include "platform/xml/XmlDocument.hpp"

namespace platform::sound {
class Sound;
}
namespace services::assetLoaderService::interfaces {
class IAssetLoaderObject;
}

namespace gameBase::assets {

using SoundPtr = std::shared_ptr<platform::sound::Sound>;
using TextureAtlasPtr = std::shared_ptr<platform::gpu::TextureAtlas>;

// The game base's media store: texture atlases, bitmap fonts and sounds made
// from the loaded files of the game's asset group (read through the access
// point). A game derives its media class from it, constructs it once and
// registers its media in an overriding init(). Misses write one warning
// trace line and give nothing.
class Resource {
public:
    // The store constructed last; never owned.
    static inline Resource* instance = nullptr;
    static Resource* getInstance() { return instance; }

    Resource();
    virtual ~Resource();
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    static bool parseBoolean(const std::string& value);
    static std::string clean(const std::string& text) { return std::string(text.data(), text.size()); }

    // A hook for the derived store; does nothing here.
    virtual void init(const std::shared_ptr<services::assetLoaderService::interfaces::IAssetLoaderObject>&
                          assetObject = nullptr);

    // The first atlas (in registration order) that has the name; with a
    // modifier other than 1 a new view whose scale is multiplied by it.
    platform::gpu::TexturePtr getTexture(const std::string& name, double scaleModifier = 1) const;
    // The first atlas's non-empty list of names beginning with the prefix,
    // ascending; empty when none has any.
    std::vector<platform::gpu::TexturePtr> getTextures(const std::string& prefix) const;
    TextureAtlasPtr getTextureAtlasFromMap(const std::string& key) const;
    platform::gpu::TexturePtr getTextureFromMapByName(const std::string& atlasName, const std::string& name,
                                                      double scaleModifier = 1) const;
    std::optional<std::vector<platform::gpu::TexturePtr>> getTexturesFromMapByName(const std::string& atlasName,
                                                                                   const std::string& prefix) const;
    // A new texture of the whole picture, on every call.
    platform::gpu::TexturePtr getTextureFromBitmap(const std::string& assetName) const;
    // "<atlas>.<region>[.…]": the region cut out of "<atlas>.png" as
    // "<atlas>.xml" describes it (the last element of that name).
    std::shared_ptr<platform::display::Bitmap> getBitmapFromPngAndXml(const std::string& combinedKey,
                                                                      double scale = 1) const;
    // The text asset parsed anew at every call; null when missing or not XML.
    std::unique_ptr<platform::xml::XmlDocument> getLoadedXML(const std::string& key) const;
    SoundPtr getSound(const std::string& key) const;
    // Starts decoding every picture of the store that is not decoded yet,
    // on worker threads: for the moment just before the game is shown.
    void decodeSoon() const;
    void cleanup();

protected:
    void addTextureAtlasToMap(const std::string& textureAtlasName, const std::string& xmlAssetName,
                              const std::string& imageAssetName);
    TextureAtlasPtr getTextureAtlas(const std::string& xmlAssetName, const std::string& imageAssetName) const;
    platform::draw::BitmapDataPtr getLoadedBitmap(const std::string& key) const;
    void registerBitmapFont(const std::string& fontName, const std::string& xmlAssetName,
                            const std::string& imageAssetName);
    void addSoundtoMap(const std::string& keyInJSONFile, const std::string& keyInGame = "");

    // One entry of the shared key space; empty when its files were missing.
    struct Entry {
        TextureAtlasPtr atlas;
        SoundPtr sound;
        platform::draw::BitmapDataPtr bitmap;
    };
    std::map<std::string, Entry> map;
    std::vector<TextureAtlasPtr> atlasses;

    // The text of a loaded text asset of the game's group, or null.
    virtual std::optional<std::string> loadedText(const std::string& name) const;
    // The picture of a loaded image asset, or null.
    virtual platform::draw::BitmapDataPtr loadedPicture(const std::string& name) const;
    // The sound of a loaded sound asset, or null.
    virtual SoundPtr loadedSound(const std::string& name) const;

private:
    static platform::gpu::TexturePtr rescale(const platform::gpu::TexturePtr& t, double scaleModifier);
};

}  // namespace gameBase::assets
