#pragma once
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.hpp"

namespace platform::gpu {

// Sent on a layer slot when the drawing context of the layer in it has been
// made, with the driver's description ("software", "opengl", …).
class Context3DEvent : public platform::events::ClonedEvent<Context3DEvent, events::Event> {
public:
    Context3DEvent(std::string type, std::string driverInfo)
        : ClonedEvent(std::move(type)), driverInfo(std::move(driverInfo)) {}
    std::string driverInfo;
};

// The stage's GPU layer slots, there before any layer is made: a new layer
// takes the lowest free slot and gives it up when disposed; each layer sends
// its "context3DCreate" on its slot too, so a listener can wait for the
// first layer's context without holding a layer.
constexpr int LAYER_SLOT_COUNT = 4;
events::EventDispatcher& layerSlot(int index);

}  // namespace platform::gpu
