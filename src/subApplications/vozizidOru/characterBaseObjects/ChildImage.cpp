/*
 * Makes an image from a sprite description by looking its texture up in the shared assets at a
 * chosen scale. The constructor fetches the texture and then calls reset, which renews the
 * description, id, scale and player.
 */
#include "subApplications/vozizidOru/characterBaseObjects/ChildImage.hpp"

#include "subApplications/vozizidOru/resource/Assets.hpp"

namespace subApplications::vozizidOru::characterBaseObjects {

namespace {
// A positive scaleModifier of the description wins, then a positive enclosing one, then 1: own 0
// with enclosing 2 gives 2.
platform::gpu::TexturePtr textureOf(const SpriteDescriptionPtr& d, double enclosing) {
    if (!d) return nullptr;
    auto own = d->numberAttribute("scaleModifier");
    double s = own && *own > 0 ? *own : (enclosing > 0 ? enclosing : 1);
    auto* assets = resource::Assets::getInstance();
    return assets ? assets->getTexture(std::string(d->attribute("texture")), s) : nullptr;
}
}  // namespace

ChildImage::ChildImage(const SpriteDescriptionPtr& description, double scaleModifier)
    : ChildElement(textureOf(description, scaleModifier)) {
    // Without a texture the image gets empty bounds and takes up no room.
    if (!texture()) setBounds({0, 0, 0, 0});
    reset(description, scaleModifier);
}

void ChildImage::reset(const SpriteDescriptionPtr& description, double scaleModifier) {
    setDescription(description);
    setId(description ? std::string(description->attribute("texture")) : std::string());
    takeScaleModifier(scaleModifier);
    initPlayer();
}

void ChildImage::cleanup() {
    if (player_) player_->cleanup();
    player_.reset();
    removeFromParent();
}

void ChildImage::resetTexture(const platform::gpu::TexturePtr& texture) {
    setTexture(texture);
    readjustSize();
}

}  // namespace subApplications::vozizidOru::characterBaseObjects
