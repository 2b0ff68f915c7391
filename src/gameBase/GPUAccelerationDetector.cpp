#include "gameBase/GPUAccelerationDetector.hpp"

namespace gameBase {

GPUAccelerationDetector::GPUAccelerationDetector(platform::display::Stage* stage) : _stage(stage) {}

GPUAccelerationDetector::~GPUAccelerationDetector() { cleanup(); }

bool GPUAccelerationDetector::isSoftwareDriver(const std::string& driverInfo) {
    return driverInfo == "software" || driverInfo.find("oftware") != std::string::npos;
}

void GPUAccelerationDetector::onContextCreated(platform::events::Event&) {}

void GPUAccelerationDetector::cleanup() {
    if (_slot && _listener) _slot->removeEventListener("context3DCreate", _listener);
    _slot = nullptr;
    _stage = nullptr;
}

}  // namespace gameBase
