#pragma once
#include "platform/events/Event.hpp"

namespace services::viewService::events {

// A view stack's unload pass is complete. A plain event of the stack.
class ViewManagerEvent : public platform::events::ClonedEvent<ViewManagerEvent, platform::events::Event> {
public:
    static constexpr const char* ALL_VIEWS_UNLOADED = "ALL_VIEWS_UNLOADED";
    explicit ViewManagerEvent(std::string type) : ClonedEvent(std::move(type)) {}
    std::string qualifiedClassName() const override { return "com.pomarly.services.viewService.events::ViewManagerEvent"; }
};

}  // namespace services::viewService::events
