/*
 * Supplies the answers that need more than a constant: the size is asked of the page at each call,
 * and readiness is reported at once because there is nothing to probe first.
 */
#include "services/deviceDataService/WebController.hpp"

#include "platform/app/PageBridge.hpp"
#include "platform/device/Device.hpp"
#include "platform/display/DisplayObject.hpp"
#include "services/deviceDataService/DeviceDataService.hpp"

namespace services::deviceDataService {

void WebController::setReady() { service_->serviceInitialized(); }

std::optional<ScreenPoint> WebController::screenResolution() {
    auto* page = platform::app::pageBridge();
    if (!page) return ScreenPoint{0, 0};
    return ScreenPoint{page->call("getObjWidth").toInt32(), page->call("getObjHeight").toInt32()};
}

int WebController::pixelAspectRatio() {
    // A height of 0 must not reach the whole-number division below.
    if (!stage_ || stage_->stageHeight() == 0) return 0;
    return stage_->stageWidth() / stage_->stageHeight();
}

std::string WebController::deviceOS() { return platform::device::device().os(); }

}  // namespace services::deviceDataService
