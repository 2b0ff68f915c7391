#pragma once
#include <string>

#include "platform/events/EventDispatcher.hpp"

namespace platform::display {
class Stage;
}

namespace gameBase {

class ServiceAggregation;

// Finds out once whether the GPU layer runs on hardware: on the first
// creation of the first GPU layer's drawing context it reads the driver's
// description and tells the game base's access point
// (handleGPUAccelerationState); a software driver counts as disabled.
class GPUAccelerationDetector {
public:
    GPUAccelerationDetector(platform::display::Stage* stage, ServiceAggregation* serviceAggregation);
    ~GPUAccelerationDetector();
    GPUAccelerationDetector(const GPUAccelerationDetector&) = delete;
    GPUAccelerationDetector& operator=(const GPUAccelerationDetector&) = delete;

    void cleanup();
    // Whether the description names a software driver.
    static bool isSoftwareDriver(const std::string& driverInfo);

private:
    void onContextCreated(platform::events::Event& event);

    platform::display::Stage* _stage = nullptr;  // never owns
    ServiceAggregation* _serviceAggregation = nullptr;  // never owns
    platform::events::EventDispatcher* _slot = nullptr;
    platform::events::Listener _listener;
};

}  // namespace gameBase
