/*
 * Draws a row of COUNT closed tubes, all sharing one texture, and drops them again on cleanup.
 */
#include "subApplications/vozizidOru/gameObjects/DropTubes.hpp"

#include "subApplications/vozizidOru/resource/Assets.hpp"

namespace subApplications::vozizidOru::gameObjects {

DropTubes::DropTubes() {
    auto* assets = resource::Assets::getInstance();
    texture_ = assets ? assets->getTexture("dropTubeClosed") : nullptr;
    // Without assets or the texture the row stays empty.
    if (!texture_) return;
    for (int i = 0; i < COUNT; ++i) {
        auto tube = std::make_shared<platform::gpu::Image>(texture_);
        // With the pivot at the bottom centre, Y is the tubes' lower edge and PITCH the distance
        // between their middles.
        tube->setPivotX(texture_->width() / 2);
        tube->setPivotY(texture_->height());
        tube->setX(PITCH * i);
        tube->setY(Y);
        tubes_.push_back(tube);
        addChild(tube);
    }
}

void DropTubes::cleanup() {
    texture_ = nullptr;
    tubes_.clear();
    removeChildren();
}

}  // namespace subApplications::vozizidOru::gameObjects
