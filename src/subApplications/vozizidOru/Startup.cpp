/*
 * Brings the game scene up in steps: the constructor starts the layer, its ROOT_CREATED event
 * leads to gpuRootCreated, and there scene_ is set and initialised with the stored sizes. Until
 * then setEnabled and exitGameViaTopBar do nothing, and their requests are not kept for later. The
 * scene's CLOSE event runs the end-of-play callback, and destroyGame takes everything down.
 */
#include "subApplications/vozizidOru/Startup.hpp"

#include "subApplications/vozizidOru/VozizidOruGame.hpp"
#include "subApplications/vozizidOru/resource/Assets.hpp"

namespace subApplications::vozizidOru {

namespace gpu = platform::gpu;

Startup::Startup(platform::display::Stage* stage, std::function<void()> endOfPlay, gameBase::rewardData::RewardData*, int width,
                 int height, SceneSetup setup, std::function<void()> rootCreated)
    : stage_(stage),
      endOfPlay_(std::move(endOfPlay)),
      rootCreatedHook_(std::move(rootCreated)),
      width_(width),
      height_(height),
      toolBarHeight_(setup.toolBarHeight) {
    rootCreated_ = platform::events::Listener::bind(this, &Startup::gpuRootCreated);
    close_ = platform::events::Listener::bind(this, &Startup::gameXPress);
    // The factory holds its own copy of setup, so it does not depend on the constructor's argument
    // still existing when the layer calls it.
    layer_ = std::make_unique<gpu::Layer>([setup] { return std::make_shared<VozizidOruGame>(setup); });
    // Listening starts before start(), so the event is caught even if the root is created during
    // that call.
    layer_->addEventListener(gpu::Layer::ROOT_CREATED, rootCreated_);
    layer_->stage()->resize(width, height);
    layer_->stage()->color = GPU_BG_COLOR;
    layer_->start();
}

Startup::~Startup() { destroyGame(); }

void Startup::gpuRootCreated(platform::events::Event&) {
    // A repeated event must not initialise a second scene, and one that finds no layer is ignored.
    if (!layer_ || scene_) return;
    auto root = std::dynamic_pointer_cast<VozizidOruGame>(layer_->root());
    if (!root) return;
    root->setX(0);
    root->setY(0);
    if (rootCreatedHook_) rootCreatedHook_();
    if (auto* assets = resource::Assets::getInstance()) assets->init(nullptr);
    scene_ = root;
    // CLOSE is listened for before init(), so a close raised during init() would already be passed
    // on.
    scene_->addEventListener(VozizidOruGame::CLOSE, close_);
    scene_->init(width_, height_, toolBarHeight_);
}

void Startup::gameXPress(platform::events::Event&) {
    if (endOfPlay_) endOfPlay_();
}

void Startup::replay() {
    // The scene is about to show: its pictures decode side by side now
    // rather than one after the other in its first frame.
    if (auto* assets = resource::Assets::getInstance()) assets->decodeSoon();
    if (scene_) scene_->replay();
}

void Startup::setEnabled(bool enabled) {
    if (scene_) scene_->setEnabled(enabled);
}

void Startup::exitGameViaTopBar() {
    if (scene_) scene_->exitGameViaTopBar();
}

void Startup::cleanupGpuLayer() {
    if (layer_) {
        layer_->removeEventListener(gpu::Layer::ROOT_CREATED, rootCreated_);
        // Only the layer goes here; scene_ keeps the scene object alive until destroyGame() lets
        // go of it.
        if (auto root = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(layer_->root()))
            root->removeChildren();
        layer_->dispose();
        layer_.reset();
    }
}

void Startup::destroyGame() {
    // The scene is destroyed while its layer still exists, and the layer follows. Both pointers
    // end up null, so the destructor can safely repeat this after an explicit call.
    if (scene_) {
        scene_->removeEventListener(VozizidOruGame::CLOSE, close_);
        scene_->destroy();
    }
    cleanupGpuLayer();
    endOfPlay_ = nullptr;
    scene_ = nullptr;
}

}  // namespace subApplications::vozizidOru
