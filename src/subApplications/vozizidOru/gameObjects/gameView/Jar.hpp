#pragma once
#include "platform/gpu/Mesh.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/ChildSprite.hpp"

namespace subApplications::vozizidOru::gameObjects::gameView {

// A bubbling jar (1 or 2). It animates from its first arrival on the stage
// and cleans itself up when it leaves.
class Jar : public platform::gpu::Sprite {
public:
    explicit Jar(int num);
    ~Jar() override;
    void cleanup();

private:
    void onAdded(platform::events::Event&);
    void onRemoved(platform::events::Event&);
    characterBaseObjects::ChildSpritePtr content_;
    platform::events::Listener added_, removed_;
    bool started_ = false;
};

}  // namespace subApplications::vozizidOru::gameObjects::gameView
