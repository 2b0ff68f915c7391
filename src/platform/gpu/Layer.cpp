/*
 * Runs a layer from construction to disposal: it takes a slot, makes a stage of the host's size
 * and posts createRoot() to the loop. start() puts the stage on the display and advances the
 * juggler each frame; stop() ends only the advancing, and dispose() undoes the rest. The slot
 * table is shared by all layers.
 */
#include "platform/gpu/Layer.hpp"

#include <algorithm>
#include <array>

#include "platform/gpu/LayerSlots.hpp"

#include "platform/loop/EventLoop.hpp"

namespace platform::gpu {

namespace {
std::array<bool, LAYER_SLOT_COUNT>& slotsTaken() {
    static std::array<bool, LAYER_SLOT_COUNT> taken{};
    return taken;
}
}  // namespace

events::EventDispatcher& layerSlot(int index) {
    static std::array<events::EventDispatcher, LAYER_SLOT_COUNT> slots;
    // An index out of range is pulled to the nearest slot: -1 gives slot 0 and 9 gives slot 3.
    return slots[size_t(std::clamp(index, 0, LAYER_SLOT_COUNT - 1))];
}

Layer::Layer(RootFactory factory, LayerHost* host)
    : display_(host ? host : LayerHost::current()), factory_(std::move(factory)),
      juggler_(std::make_shared<anim::Juggler>()), alive_(std::make_shared<bool>(true)) {
    int w = display_ ? display_->width() : 0, h = display_ ? display_->height() : 0;
    stage_ = std::make_shared<display::Stage>(w, h);
    stage_->color = 0;
    // Takes the lowest free slot. When all are taken slot_ stays -1, and the layer works but sends
    // no slot event.
    for (int i = 0; i < LAYER_SLOT_COUNT && slot_ < 0; ++i)
        if (!slotsTaken()[size_t(i)]) slotsTaken()[size_t(slot_ = i)] = true;
    // The job captures a bare this; the token expires with the layer, so a layer destroyed before
    // the loop turns is not touched.
    std::weak_ptr<bool> alive = alive_;
    loop::EventLoop::instance().post([this, alive] {
        if (alive.lock()) createRoot();
    });
}

Layer::~Layer() { dispose(); }

std::string Layer::driverInfo() const {
    return display_ ? display_->rendererName() : "none";
}

void Layer::createRoot() {
    if (disposed_) return;
    dispatchEvent(std::make_shared<events::Event>(CONTEXT3D_CREATE));
    // Listeners may dispose the layer during a dispatch, so disposed_ is checked again after each
    // one before going on.
    if (!disposed_ && slot_ >= 0) layerSlot(slot_).dispatchEvent(std::make_shared<Context3DEvent>(CONTEXT3D_CREATE, driverInfo()));
    if (disposed_ || root_) return;
    root_ = factory_ ? factory_() : nullptr;
    if (root_) stage_->addChildAt(root_, 0);
    dispatchEvent(std::make_shared<events::Event>(ROOT_CREATED));
}

void Layer::start() {
    if (started_ || disposed_) return;
    started_ = true;
    if (display_) display_->addLayer(stage_);
    // The hook holds the juggler weakly and never refers to the layer itself.
    std::weak_ptr<anim::Juggler> j = juggler_;
    hook_ = loop::EventLoop::instance().addFrameHook(loop::FramePhase::Animation, [j] {
        if (auto jj = j.lock()) jj->advanceTime(loop::EventLoop::instance().lastFrameSeconds());
    });
}

void Layer::stop() {
    if (!started_) return;
    started_ = false;
    loop::EventLoop::instance().removeFrameHook(hook_);
    hook_ = 0;
}

void Layer::dispose() {
    if (disposed_) return;
    stop();
    disposed_ = true;
    if (slot_ >= 0) slotsTaken()[size_t(slot_)] = false;
    slot_ = -1;
    // display_ is not owned and may be destroyed before the layer, so it is used here only while
    // it is still the current host.
    if (display_ && LayerHost::current() == display_) display_->removeLayer(stage_.get());
    juggler_->purge();
    stage_->removeChildren();
    root_.reset();
}

}  // namespace platform::gpu
