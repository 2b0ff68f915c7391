/*
 * Declares a button whose owner supplies textures, switches it with setEnabled and listens for
 * TRIGGERED. The private to... methods carry the state changes, and show keeps the visible child
 * and shown_ in step.
 */
#pragma once
#include "platform/gpu/Mesh.hpp"
#include "platform/gpu/Touch.hpp"

namespace subApplications::vozizidOru::gameObjects::ui {

// A four-state button of textures (up, down, over, disabled); exactly one
// state image is its child. A press that ends on it sends a bubbling
// "triggered".
class UIButton : public platform::gpu::Sprite {
public:
    // How far outside the bounds a press may be dragged before it is given up.
    static constexpr double MAX_DRAG_DIST = 50;
    static constexpr const char* TRIGGERED = "triggered";

    UIButton(platform::gpu::TexturePtr up, platform::gpu::TexturePtr down = nullptr,
             platform::gpu::TexturePtr over = nullptr, platform::gpu::TexturePtr disabled = nullptr);
    ~UIButton() override;
    void init(platform::gpu::TexturePtr up, platform::gpu::TexturePtr down = nullptr,
              platform::gpu::TexturePtr over = nullptr, platform::gpu::TexturePtr disabled = nullptr);

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool isDown() const { return isDown_; }
    bool isOver() const { return isOver_; }
    // Not owned by the caller, and null after cleanup.
    platform::gpu::Image* shownState() const { return shown_; }
    platform::gpu::Image* upState() const { return upState_.get(); }
    platform::gpu::Image* disabledState() const { return disabledState_.get(); }
    void cleanup();

private:
    void show(const std::shared_ptr<platform::gpu::Image>& image);
    void toUp();
    void toOver();
    void toDown();
    void onTouch(platform::events::Event& e);

    std::shared_ptr<platform::gpu::Image> upState_, downState_, overState_, disabledState_;
    // Points at one of the four images above, which own it; it must be reset whenever they are
    // dropped.
    platform::gpu::Image* shown_ = nullptr;
    // listening_ mirrors whether touch_ is registered, so adding and removing stay paired.
    bool isDown_ = false, isOver_ = false, enabled_ = true, listening_ = false;
    platform::events::Listener touch_;
};

}  // namespace subApplications::vozizidOru::gameObjects::ui
