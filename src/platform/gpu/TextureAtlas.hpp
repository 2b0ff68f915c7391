#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/gpu/Texture.hpp"

namespace platform::gpu {

// Named regions of one texture, read from atlas XML: `SubTexture` elements
// with name, x, y, width, height, optional frameX, frameY, frameWidth,
// frameHeight, pivotX, pivotY and rotated ("true", "TRUE", "True", "1").
class TextureAtlas {
public:
    TextureAtlas(TexturePtr texture, const std::string& atlasXml = "");
    // False (with a reason) when the XML cannot be read; regions read before
    // the failure stay.
    [[nodiscard]] bool parse(const std::string& atlasXml, std::string* error = nullptr);

    TexturePtr getTexture(const std::string& name) const;
    // Textures whose names begin with the prefix, in ascending name order.
    std::vector<TexturePtr> getTextures(const std::string& prefix = "") const;
    std::vector<std::string> getNames(const std::string& prefix = "") const;
    void addRegion(const std::string& name, const draw::Rectangle& region,
                   std::optional<draw::Rectangle> frame = std::nullopt, bool rotated = false,
                   std::optional<draw::Point> pivot = std::nullopt);
    void removeRegion(const std::string& name);
    const TexturePtr& texture() const { return texture_; }
    void dispose();

    static bool parseBool(const std::string& v) { return v == "true" || v == "TRUE" || v == "True" || v == "1"; }

private:
    TexturePtr texture_;
    std::map<std::string, TexturePtr> textures_;
};

}  // namespace platform::gpu
