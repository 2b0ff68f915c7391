#pragma once
#include "platform/gpu/Mesh.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/ChildSprite.hpp"

namespace subApplications::vozizidOru::gameObjects::gameView {

// The explosion that ends a lost game: one description built twice, the
// second mirrored; it plays 65 frames once and takes itself away.
class Explosion : public platform::gpu::Sprite {
public:
    static constexpr const char* ASSET = "explosionSprite.xml";
    Explosion();
    ~Explosion() override;
    // Only while on the stage.
    void play();
    void stop();
    void resetToFirstFrame();
    void cleanup();
    bool isPlaying() const { return ticking_; }

private:
    void tick(platform::events::Event&);
    void end();
    characterBaseObjects::ChildSpritePtr first_, second_;
    platform::events::Listener tick_;
    bool ticking_ = false;
};

}  // namespace subApplications::vozizidOru::gameObjects::gameView
