/*
 * Takes one reading of the graphics driver per detector and reports it to the access point. The
 * constructor subscribes to the first layer slot, onContextCreated unsubscribes before it judges,
 * and cleanup, which the destructor also runs, drops a subscription that never fired. The access
 * point is held as a bare pointer, so cleanup must run before it is freed.
 */
#include "gameBase/GPUAccelerationDetector.hpp"

#include "core/utils/CoreReport.hpp"
#include "gameBase/ServiceAggregation.hpp"
#include "platform/base/Trace.hpp"
#include "platform/gpu/Layer.hpp"
#include "platform/gpu/LayerSlots.hpp"

namespace gameBase {

GPUAccelerationDetector::GPUAccelerationDetector(platform::display::Stage* stage, ServiceAggregation* serviceAggregation)
    : _stage(stage), _serviceAggregation(serviceAggregation) {
    if (!_stage) return;  // no stage, no GPU layers: nothing to judge, for good
    _slot = &platform::gpu::layerSlot(0);
    _listener = [this](platform::events::Event& event) { onContextCreated(event); };
    _slot->addEventListener(platform::gpu::Layer::CONTEXT3D_CREATE, _listener);
}

GPUAccelerationDetector::~GPUAccelerationDetector() { cleanup(); }

bool GPUAccelerationDetector::isSoftwareDriver(const std::string& driverInfo) {
    // Leaving off the first letter matches both "Software" and "software". An empty description
    // matches neither and so counts as hardware.
    return driverInfo == "software" || driverInfo.find("oftware") != std::string::npos;
}

void GPUAccelerationDetector::onContextCreated(platform::events::Event& event) {
    // Unsubscribing first makes later context creations go unheard; the null slot then tells
    // cleanup that nothing is left to remove.
    if (_slot) _slot->removeEventListener(platform::gpu::Layer::CONTEXT3D_CREATE, _listener);
    _slot = nullptr;
    auto* context = dynamic_cast<platform::gpu::Context3DEvent*>(&event);
    std::string driver = context ? context->driverInfo : std::string();
    core::utils::CoreReport::TRACE_INFO("GPUAccelerationDetector", "runtime " TUMLET_VERSION_NUMBER ", driver: " + driver);
    bool software = isSoftwareDriver(driver);
    if (software) core::utils::CoreReport::TRACE_INFO("GPUAccelerationDetector", "WARNING: software rendering mode detected");
    if (_serviceAggregation) _serviceAggregation->handleGPUAccelerationState(!software);
}

void GPUAccelerationDetector::cleanup() {
    if (_slot && _listener) _slot->removeEventListener(platform::gpu::Layer::CONTEXT3D_CREATE, _listener);
    _slot = nullptr;
    _stage = nullptr;
    _serviceAggregation = nullptr;
}

}  // namespace gameBase
