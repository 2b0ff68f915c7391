/*
 * Makes two images from named textures, one of which can also play a sound.
 */
#include "subApplications/vozizidOru/gameObjects/view/GreenBorder.hpp"

#include "gameBase/assets/SoundScheduler.hpp"
#include "subApplications/vozizidOru/resource/Assets.hpp"

namespace subApplications::vozizidOru::gameObjects::view {

namespace {
platform::gpu::TexturePtr textureNamed(const char* name) {
    auto* assets = resource::Assets::getInstance();
    return assets ? assets->getTexture(name) : nullptr;
}
}  // namespace

GreenBorder::GreenBorder() : platform::gpu::Image(textureNamed("highlight")) {
    // Without a texture the image gets empty bounds and so takes up no room.
    if (!this->texture()) setBounds({0, 0, 0, 0});
}

Hint::Hint() : platform::gpu::Image(textureNamed("hint")) {
    if (!this->texture()) setBounds({0, 0, 0, 0});
}

// Plays the sound alone; placing the picture is left to the caller.
void Hint::showHint() { gameBase::assets::SoundScheduler::playSound("hintSnd"); }

}  // namespace subApplications::vozizidOru::gameObjects::view
