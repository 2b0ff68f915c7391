#pragma once
#include <functional>
#include <memory>

#include "platform/display/DisplayObject.hpp"
#include "platform/gpu/Layer.hpp"
#include "subApplications/vozizidOru/VozizidOruGame.hpp"

namespace gameBase::rewardData {
class RewardData;
}

namespace subApplications::vozizidOru {

class VozizidOru;

// Runs the game scene in a GPU-drawn layer of its own, drawn beneath the
// game base's screens: starts the layer, builds the scene once its root
// exists, and passes the scene's "close" on as the end of play.
class Startup {
public:
    static constexpr uint32_t GPU_BG_COLOR = 0x00496E;

    // endOfPlay: the game's end of play (VozizidOru's
    // gameOverFromInfoBarHandler), run on the scene's "close".
    // setup: what the scene is made with.
    // rootCreated: run once the layer's root exists, before the scene is
    // built (the game records the screen's size there).
    Startup(platform::display::Stage* stage, std::function<void()> endOfPlay, gameBase::rewardData::RewardData* rewardData,
            int width, int height, SceneSetup setup = {}, std::function<void()> rootCreated = nullptr);
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    void replay();
    void setEnabled(bool enabled);
    void exitGameViaTopBar();
    void cleanupGpuLayer();
    void destroyGame();

    VozizidOruGame* scene() const { return scene_.get(); }
    platform::gpu::Layer* layer() const { return layer_.get(); }

private:
    void gpuRootCreated(platform::events::Event&);
    void gameXPress(platform::events::Event&);

    [[maybe_unused]] platform::display::Stage* stage_;  // never owns; kept as given
    std::function<void()> endOfPlay_;
    std::function<void()> rootCreatedHook_;
    int width_, height_;
    double toolBarHeight_;
    std::unique_ptr<platform::gpu::Layer> layer_;
    std::shared_ptr<VozizidOruGame> scene_;
    platform::events::Listener rootCreated_, close_;
};

}  // namespace subApplications::vozizidOru
