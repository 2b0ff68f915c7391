#pragma once
#include "platform/gpu/Mesh.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/ChildSprite.hpp"
#include "subApplications/vozizidOru/controllers/IHintView.hpp"

namespace subApplications::vozizidOru::gameObjects {

// The pointing hand of a hint.
class HintView : public platform::gpu::Sprite, public controllers::IHintView {
public:
    HintView();
    // Plays "hintSnd" and shows the hand at the atom (its shown position).
    void showHintAt(Node& node) override;
    void hideHint() override;
    bool shown() const { return hand_ && hand_->parent() == this; }
    void cleanup();

private:
    characterBaseObjects::ChildSpritePtr hand_;
};

}  // namespace subApplications::vozizidOru::gameObjects
