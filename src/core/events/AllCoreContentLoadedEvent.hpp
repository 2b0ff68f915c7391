/*
 * An event without data of its own: the constructor hands type and flags to the base, and since
 * type has no default, whoever dispatches it passes the constant.
 */
#pragma once
#include "platform/events/Event.hpp"

namespace core::events {

// The core's end-of-start-up event.
class AllCoreContentLoadedEvent : public platform::events::ClonedEvent<AllCoreContentLoadedEvent, platform::events::Event> {
public:
    static constexpr const char* ALL_CORE_CONTENT_LOADED_EVENT = "ALL_CORE_CONTENT_LOADED_EVENT";
    explicit AllCoreContentLoadedEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : ClonedEvent(std::move(type), bubbles, cancelable) {}
    std::string qualifiedClassName() const override { return "com.pomarly.core.events::AllCoreContentLoadedEvent"; }
};

}  // namespace core::events
