/*
 * Lends out images by name and takes them back for reuse, so that repeated effects need not build
 * new objects. getImage takes a match out of the shared list or makes one, and returnToPool
 * detaches the image and puts it back under the same name. A clip is handed out stopped, so the
 * caller has to start it.
 */
#include "subApplications/vozizidOru/gameObjects/view/Pool.hpp"

#include <vector>

#include "platform/anim/Juggler.hpp"
#include "platform/gpu/MovieClip.hpp"
#include "subApplications/vozizidOru/resource/Assets.hpp"

namespace subApplications::vozizidOru::gameObjects::view {

namespace {
std::vector<std::shared_ptr<platform::gpu::Image>>& list() {
    static std::vector<std::shared_ptr<platform::gpu::Image>> l;
    return l;
}
}  // namespace

std::shared_ptr<platform::gpu::Image> Pool::getImage(const std::string& name) {
    auto& l = list();
    for (auto it = l.begin(); it != l.end(); ++it) {
        if ((*it)->name() != name) continue;
        // The copy keeps the image alive when its entry is erased.
        auto image = *it;
        l.erase(it);
        return image;
    }
    auto* assets = resource::Assets::getInstance();
    auto textures = assets ? assets->getTextures(name) : std::vector<platform::gpu::TexturePtr>{};
    std::shared_ptr<platform::gpu::Image> image;
    if (textures.size() > 1) {
        auto clip = std::make_shared<platform::gpu::MovieClip>(textures, 24);
        clip->stop();
        image = clip;
    } else {
        image = std::make_shared<platform::gpu::Image>(textures.empty() ? nullptr : textures.front());
        // A name no atlas has shows nothing.
        if (textures.empty()) image->setBounds({0, 0, 0, 0});
    }
    // The name is the key for later lookups; renaming a borrowed image would file it under another
    // name.
    image->setName(name);
    return image;
}

void Pool::returnToPool(const std::shared_ptr<platform::gpu::Image>& image) {
    if (!image) return;
    image->removeFromParent();
    if (auto* clip = dynamic_cast<platform::gpu::MovieClip*>(image.get())) {
        // A clip left in the juggler would go on being advanced while it waits in the pool.
        platform::anim::defaultJuggler().remove(clip);
        clip->stop();
    }
    list().push_back(image);
}

// Drops just the waiting images; those on loan stay with their holders.
void Pool::cleanup() { list().clear(); }

size_t Pool::size() { return list().size(); }

}  // namespace subApplications::vozizidOru::gameObjects::view
