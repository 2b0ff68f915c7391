#pragma once
#include "platform/events/Event.hpp"

namespace core::events {

// The core's end-of-start-up event.
class AllCoreContentLoadedEvent : public platform::events::Event {
public:
    static constexpr const char* ALL_CORE_CONTENT_LOADED_EVENT = "ALL_CORE_CONTENT_LOADED_EVENT";
    explicit AllCoreContentLoadedEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}
    std::shared_ptr<platform::events::Event> clone() const override {
        return std::make_shared<AllCoreContentLoadedEvent>(type(), bubbles(), cancelable());
    }
    std::string qualifiedClassName() const override { return "com.pomarly.core.events::AllCoreContentLoadedEvent"; }
};

}  // namespace core::events
