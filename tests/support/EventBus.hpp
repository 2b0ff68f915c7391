#pragma once
// A new event bus, registered in a test's core under its content name
// "EventDispatcherService", as the start-up leaves it.
#include <memory>

#include "core/Core.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"

namespace testsupport {

inline std::shared_ptr<services::eventDispatcherService::EventDispatcherService> addEventBus(core::Core& core) {
    auto bus = std::make_shared<services::eventDispatcherService::EventDispatcherService>();
    core.services["EventDispatcherService"] = bus;
    return bus;
}

}  // namespace testsupport
