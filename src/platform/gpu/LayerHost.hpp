#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.hpp"

namespace platform::gpu {

// What a GPU-drawn layer needs of the display it is shown on: its size, a
// place among the drawn layers and the renderer's description. The display
// implements it; the newest display is the current host.
class LayerHost {
public:
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void addLayer(const std::shared_ptr<display::Stage>& layerStage) = 0;
    virtual void removeLayer(const display::Stage* layerStage) = 0;
    // The renderer's description ("software", "opengl", …; "none" without one).
    virtual std::string rendererName() const = 0;

    static LayerHost* current();

protected:
    LayerHost();
    ~LayerHost();
    LayerHost(const LayerHost&) = delete;
    LayerHost& operator=(const LayerHost&) = delete;
};

}  // namespace platform::gpu
