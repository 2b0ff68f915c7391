/*
 * Declares the event that content objects send over the bus, together with a helper for passing an
 * object as its payload. The parts are fixed at construction and have read accessors only, so the
 * type is composed once, against the bus found at that moment. A bus registered later does not
 * change an existing event.
 */
#pragma once
#include <optional>
#include <string>

#include "core/interfaces/ICore.hpp"
#include "platform/base/Value.hpp"
#include "platform/events/Event.hpp"

namespace core::interfaces {
class IEventDispatcherService;
}

namespace base {

// An event that travels on the event bus. Its type is the bus's composed
// identifier "<content>_<event>[_<unique id>][_<view id>]".
class FrameworkEventBase : public platform::events::ClonedEvent<FrameworkEventBase, platform::events::Event> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.base::FrameworkEventBase";
    // Events built without a bus share this one type, whatever their content name or identifier.
    static constexpr const char* UNESTABLISHED = "event_identifier_could_not_be_established";

    // A null core is accepted: the event is still built, with the fallback type, a null bus and a
    // report. The view ID goes to the bus as given, including the default -1.
    FrameworkEventBase(core::interfaces::ICore* core, std::string contentName, std::string eventIdentifier,
                       platform::base::Value vornTarget, std::optional<std::string> uniqueIdentifier = std::nullopt,
                       int viewID = -1, bool bubbles = false, bool cancelable = false);

    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    const std::string& eventIdentifier() const { return eventIdentifier_; }
    const std::string& completeEventIdentifier() const { return completeEventIdentifier_; }
    const std::string& contentName() const { return contentName_; }
    const platform::base::Value& vornTarget() const { return vornTarget_; }
    // Keeps the difference between absent and empty, which composeType() drops when it passes ""
    // for both.
    const std::optional<std::string>& uniqueIdentifier() const { return uniqueIdentifier_; }
    int viewID() const { return viewID_; }
    core::interfaces::ICore* coreReference() const { return coreReference_; }
    // Null when the bus lookup failed during construction, so check it before use.
    core::interfaces::IEventDispatcherService* eventDispatcherService() const { return bus_; }

    // The bus-composed type for these parts, or the fallback with a report.
    static std::string composeType(core::interfaces::ICore* core, const std::string& contentName,
                                   const std::string& eventIdentifier,
                                   const std::optional<std::string>& uniqueIdentifier, int viewID,
                                   core::interfaces::IEventDispatcherService** busOut);

private:

    // The core and the bus are plain pointers that the event does not own; it must not use them
    // after those objects are gone.
    core::interfaces::ICore* coreReference_;
    core::interfaces::IEventDispatcherService* bus_;
    std::string eventIdentifier_;
    // Empty until the constructor body fills it, since composing it needs the other parts.
    std::string completeEventIdentifier_;
    std::string contentName_;
    platform::base::Value vornTarget_;
    std::optional<std::string> uniqueIdentifier_;
    int viewID_;
};

// A reference to an object as an event payload (null when not shared).
platform::base::Value refTo(const platform::base::Object* object);

}  // namespace base
