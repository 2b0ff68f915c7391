#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/anim/Juggler.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/gpu/LayerHost.hpp"

namespace platform::gpu {

// One GPU-drawn layer on the display: its own stage (size and background
// colour), a scene root made from a factory once the drawing context is
// ready ("context3DCreate", then "rootCreated", both on the next turn of the
// loop), and its own juggler, advanced with the animation clock while the
// layer is started.
class Layer : public events::EventDispatcher {
public:
    static constexpr const char* CONTEXT3D_CREATE = "context3DCreate";
    static constexpr const char* ROOT_CREATED = "rootCreated";
    using RootFactory = std::function<display::DisplayObjectPtr()>;

    // Shown on `host` (the current display when null).
    explicit Layer(RootFactory rootFactory, LayerHost* host = nullptr);
    ~Layer() override;

    const std::shared_ptr<display::Stage>& stage() const { return stage_; }
    const display::DisplayObjectPtr& root() const { return root_; }
    anim::Juggler& juggler() { return *juggler_; }
    // The renderer's description ("software", "opengl", …).
    std::string driverInfo() const;

    void start();
    void stop();
    bool isStarted() const { return started_; }
    // Removes the layer from the display; root and stage are emptied.
    void dispose();

private:
    void createRoot();
    LayerHost* display_;
    std::shared_ptr<display::Stage> stage_;
    display::DisplayObjectPtr root_;
    RootFactory factory_;
    std::shared_ptr<anim::Juggler> juggler_;
    std::shared_ptr<bool> alive_;
    uint64_t hook_ = 0;
    bool started_ = false;
    bool disposed_ = false;
    int slot_ = -1;  // the stage's GPU layer slot this layer holds
};

}  // namespace platform::gpu
