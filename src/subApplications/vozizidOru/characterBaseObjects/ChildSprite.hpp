#pragma once
#include "platform/events/EventDispatcher.hpp"
#include "platform/gpu/Mesh.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/IChild.hpp"

namespace subApplications::vozizidOru::characterBaseObjects {

// A container of a sprite description. One tick advances its own player,
// then each direct element child in drawing order, so a tick of the
// outermost container moves the whole tree by one frame.
class ChildSprite : public ChildElement<platform::gpu::Sprite> {
public:
    ChildSprite(const SpriteDescriptionPtr& description, double scaleModifier = 1);
    ~ChildSprite() override;

    void reset(const SpriteDescriptionPtr& description, double scaleModifier = 1) override;
    void setPlaying(bool playing) override;
    void onEnterFrame() override;
    void cleanup() override;

    // Frame 0 for its own player and its direct element children.
    void resetToFirstFrame();
    // Tints the direct image and clip children.
    void setColor(uint32_t rgb);
    // The end callback of its own player.
    void setCallback(std::function<void()> cb);
    // Only while on the stage: drops the per-frame handler (its own tick by
    // default), then with `enabled` plays the tree and adds the handler,
    // without stops it.
    void addRemoveEnterFrameListener(bool enabled, const platform::events::Listener& handler = nullptr);
    bool isAnimating() const { return animating_; }

private:
    void tick(platform::events::Event&);
    platform::events::Listener ownTick_;
    platform::events::Listener current_;
    bool animating_ = false;
};
using ChildSpritePtr = std::shared_ptr<ChildSprite>;

}  // namespace subApplications::vozizidOru::characterBaseObjects
