/*
 * Supplies animations by name and reuses them through a pool shared by the whole program. A name
 * becomes either a tree of sprites or a clip of textures, and the later methods tell the two apart
 * by casting the display object. The expected cycle is get, play, stop, return: playing attaches
 * the object to a container and starts a clip on the default clock, stopping undoes both.
 * Returning does not stop anything, so it has to come last.
 */
#include "subApplications/vozizidOru/gameObjects/NodeAnimation.hpp"

#include <vector>

#include "platform/anim/Juggler.hpp"
#include "platform/events/Event.hpp"
#include "platform/gpu/MovieClip.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/Factory.hpp"
#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/resource/Assets.hpp"

namespace subApplications::vozizidOru::gameObjects {

using enum_::Constants;
namespace gpu = platform::gpu;

namespace {
std::vector<NodeAnimationPtr>& pool() {
    static std::vector<NodeAnimationPtr> p;
    return p;
}
}  // namespace

// The animation found is taken out of the pool, so two holders cannot share one display object.
// The search is linear and takes the first entry with the name.
NodeAnimationPtr NodeAnimation::getNodeAnimation(const std::string& name) {
    auto& p = pool();
    for (auto it = p.begin(); it != p.end(); ++it) {
        if ((*it)->name_ != name) continue;
        auto a = *it;
        p.erase(it);
        return a;
    }
    return std::make_shared<NodeAnimation>(name);
}

void NodeAnimation::returnNodeAnimationToPool(const NodeAnimationPtr& animation) {
    if (animation) pool().push_back(animation);
}

void NodeAnimation::cleanupPool() { pool().clear(); }
size_t NodeAnimation::poolSize() { return pool().size(); }

// Two names give trees; any other name is looked up as textures. Without assets or matching
// textures the result is an empty clip, which callers can detect by numFrames() being 0.
NodeAnimation::NodeAnimation(const std::string& name) : name_(name) {
    using characterBaseObjects::Factory;
    if (name == Constants::ELECTRON) {
        displayObject_ = Factory::createCharacter(Factory::electronDescription());
        return;
    }
    if (name == Constants::STARS_SHIMMER) {
        displayObject_ = Factory::createCharacter(Factory::bonus5StarsDescription());
        return;
    }
    std::vector<gpu::TexturePtr> textures;
    auto* assets = resource::Assets::getInstance();
    if (assets) {
        if (name == Constants::ELIMINATE) {
            for (auto& n : Constants::ELIMINATED_LINKAGES)
                if (auto t = assets->getTexture(n)) textures.push_back(t);
        } else {
            textures = assets->getTextures(name);
        }
    }
    auto clip = std::make_shared<gpu::MovieClip>(textures, 24);
    // Without a texture there is no size to take over, so the bounds are set to zero explicitly.
    if (textures.empty()) clip->setBounds({0, 0, 0, 0});
    // Just the "over" clip repeats. The others have to run out, because their COMPLETE event is
    // what ends a removal.
    clip->loop = name == Constants::OVER;
    clip->setTouchable(false);
    displayObject_ = clip;
}

int NodeAnimation::numFrames() const {
    auto* clip = dynamic_cast<gpu::MovieClip*>(displayObject_.get());
    return clip ? clip->numFrames() : 0;
}

// The tint is 64 bits wide so that -1 can mean no tint while every 32-bit colour, 0xFFFFFFFF
// included, stays usable. In a tree it reaches only images that are direct children.
void NodeAnimation::playAnimation(platform::display::DisplayObjectContainer& container, int64_t tintColor,
                                  const platform::events::Listener& handler) {
    auto* clip = dynamic_cast<gpu::MovieClip*>(displayObject_.get());
    if (handler) displayObject_->addEventListener(platform::events::Event::COMPLETE, handler);
    if (tintColor != -1) {
        if (clip) {
            clip->setColor(uint32_t(tintColor));
        } else if (auto* tree = dynamic_cast<platform::display::DisplayObjectContainer*>(displayObject_.get())) {
            for (auto& c : tree->children())
                if (auto* img = dynamic_cast<gpu::Image*>(c.get())) img->setColor(uint32_t(tintColor));
        }
    }
    container.addChild(displayObject_);
    if (clip) {
        // Centred on the 45 × 45 atom.
        clip->setX(-(clip->width() - Constants::TILE_SIZE) / 2);
        // A clip 65 high gets y = -(65 - 45) / 2 = -10, so it overhangs the atom equally on both
        // sides.
        clip->setY(-(clip->height() - Constants::TILE_SIZE) / 2);
        // A pooled clip may still stand on its last frame from an earlier use.
        clip->setCurrentFrame(0);
        clip->play();
        auto& juggler = platform::anim::defaultJuggler();
        if (!juggler.contains(clip)) juggler.add(std::static_pointer_cast<gpu::MovieClip>(displayObject_));
    }
}

// Pass the same handler as to playAnimation(); one left behind would stay on the pooled object and
// fire for its next user.
void NodeAnimation::stopAnimation(platform::display::DisplayObjectContainer& container,
                                  const platform::events::Listener& handler) {
    if (handler) displayObject_->removeEventListener(platform::events::Event::COMPLETE, handler);
    if (auto* clip = dynamic_cast<gpu::MovieClip*>(displayObject_.get())) platform::anim::defaultJuggler().remove(clip);
    if (displayObject_->parent() == &container) container.removeChild(displayObject_);
    else displayObject_->removeFromParent();
}

void NodeAnimation::onEnterFrame() {
    if (auto* tree = dynamic_cast<characterBaseObjects::ChildSprite*>(displayObject_.get())) tree->onEnterFrame();
}

}  // namespace subApplications::vozizidOru::gameObjects
