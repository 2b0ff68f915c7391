#pragma once
// A core with the services the game base reads (a fake device data service
// whose answers the test sets, the real font service) and, on request, the
// game base's access point over them.
#include <memory>

#include "core/Core.hpp"
#include "gameBase/ServiceAggregation.hpp"
#include "services/fontService/FontService.hpp"
#include "support/FakeDeviceDataService.hpp"

namespace testsupport {

struct GameBaseWorld {
    // A screen of width × height; device and landscape as the fake reports them.
    explicit GameBaseWorld(int width = 1280, int height = 800, bool isDevice = true, bool landscape = true);
    ~GameBaseWorld();
    // A new access point for a game "vozizid-oru" of id 1025.
    gameBase::ServiceAggregation& makeAccess();

    std::shared_ptr<core::Core> core;
    std::shared_ptr<FakeDeviceDataService> device;
    std::shared_ptr<services::fontService::FontService> fonts;
    std::unique_ptr<gameBase::ServiceAggregation> access;
};

}  // namespace testsupport
