/*
 * Builds a core holding an event bus, a fake device service and a started font service, and makes
 * the access point only when asked.
 */
#include "support/GameBaseWorld.hpp"

#include "support/EventBus.hpp"

namespace testsupport {

GameBaseWorld::GameBaseWorld(int width, int height, bool isDevice, bool landscape)
    : core(std::make_shared<core::Core>()),
      device(std::make_shared<FakeDeviceDataService>()),
      fonts(std::make_shared<services::fontService::FontService>()) {
    // The device's facts are set before the font service starts.
    device->screen = services::deviceDataService::ScreenPoint{width, height};
    device->device = isDevice;
    device->landscape = landscape;
    addEventBus(*core);
    core->services["DeviceDataService"] = device;
    core->services["FontService"] = fonts;
    fonts->setBaseProperties(core.get(), "FontService", 1);
    fonts->coreInit();
    fonts->init();
}

GameBaseWorld::~GameBaseWorld() {
    if (access) access->destroy();
}

// Replaces any earlier access point after calling its destroy(), so references from a previous
// call become invalid.
gameBase::ServiceAggregation& GameBaseWorld::makeAccess() {
    if (access) access->destroy();
    access = std::make_unique<gameBase::ServiceAggregation>(core.get(), nullptr, "vozizid-oru", 1025, "1.0.0",
                                                            "/vozizid-oru/1025/");
    return *access;
}

}  // namespace testsupport
