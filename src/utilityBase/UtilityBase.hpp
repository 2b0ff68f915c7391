/*
 * Gives utilities their shared life cycle and their own event class. A utility passes its
 * qualified name to Base, gets its bus in coreInit, and signals readiness from init. Its events
 * derive from UtilityEventBase, which is the type dispatchEvent checks for before anything goes on
 * the bus.
 */
#pragma once
#include <string>

#include "base/Base.hpp"
#include "base/FrameworkEventBase.hpp"
#include "core/interfaces/IServiceBase.hpp"

namespace utilityBase {

// Base of every utility: events through the event bus, ready at once.
class UtilityBase : public base::Base, public virtual core::interfaces::IUtilityBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.utilityBase::UtilityBase";

    explicit UtilityBase(std::string qualifiedClassName) : Base(std::move(qualifiedClassName)) {}

    // Final, so a utility cannot skip the bus lookup. Start-up work of a subclass belongs in init
    // instead.
    void coreInit() final;
    // An override must still lead to readyCallback, directly or through this version, or no ready
    // signal is sent for the utility.
    void init() override;

    std::string utilityName() const override { return apiName(); }
    int utilityId() const override { return id(); }
    std::string utilityVersion() const override { return version(); }
    void setUtilityVersion(const std::string& v) override { setVersion(v); }
    void addEventListener(const std::string& type, const platform::events::Listener& listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false) override;
    void removeEventListener(const std::string& type, const platform::events::Listener& listener,
                             bool useCapture = false) override;
    // Accepts utility events only.
    bool dispatchEvent(const platform::events::EventPtr& event) override;

    using Base::eventDispatcherService;
};

// Passing the class itself to ClonedEvent lets clone build a UtilityEventBase rather than a plain
// FrameworkEventBase. A further subclass needs the same arrangement to keep its own class when
// cloned.
class UtilityEventBase : public platform::events::ClonedEvent<UtilityEventBase, base::FrameworkEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.utilityBase::UtilityEventBase";
    // A missing uniqueIdentifier and a viewID of -1 mean that the event is not bound to one object
    // or view.
    UtilityEventBase(core::interfaces::ICore* core, std::string utilityName, std::string eventIdentifier,
                     platform::base::Value vornTarget, std::optional<std::string> uniqueIdentifier = std::nullopt,
                     int viewID = -1, bool bubbles = false, bool cancelable = false)
        : ClonedEvent(core, std::move(utilityName), std::move(eventIdentifier), std::move(vornTarget),
                             std::move(uniqueIdentifier), viewID, bubbles, cancelable) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    const std::string& utilityName() const { return contentName(); }
};

}  // namespace utilityBase
