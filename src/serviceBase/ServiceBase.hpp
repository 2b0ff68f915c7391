/*
 * Declares the once-only service base and the event type its dispatchEvent takes. The constructor
 * claims the class name, coreInit looks up the event bus, and init calls the ready callback;
 * listeners and events go through that bus. Name, id and version queries pass on what Base holds.
 */
#pragma once
#include <string>

#include "base/Base.hpp"
#include "base/FrameworkEventBase.hpp"
#include "core/interfaces/IServiceBase.hpp"

namespace serviceBase {

// Base of every service: its events go through the event bus under its
// content name, and each service class may be made only once per process.
class ServiceBase : public base::Base, public virtual core::interfaces::IServiceBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.serviceBase::ServiceBase";

    // The name must be the concrete class's own: two classes sharing one would count as the same
    // service.
    explicit ServiceBase(std::string qualifiedClassName);
    ~ServiceBase() override;

    // Being final, it keeps a derived service from leaving out the bus look-up; a service's own
    // start-up goes into init.
    void coreInit() final;
    // An override that leaves out the call to this one also leaves out the ready callback.
    void init() override;

    void addEventListener(const std::string& type, const platform::events::Listener& listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false) override;
    void removeEventListener(const std::string& type, const platform::events::Listener& listener,
                             bool useCapture = false) override;
    // Accepts service events only.
    bool dispatchEvent(const platform::events::EventPtr& event) override;

    std::string serviceName() const override { return apiName(); }
    int serviceId() const override { return id(); }
    std::string serviceVersion() const override { return version(); }
    void setServiceVersion(const std::string& v) override { setVersion(v); }
    // Null unless a service overrides it, so callers have to check.
    std::shared_ptr<core::interfaces::IServiceObjectBase> serviceObject() override { return nullptr; }
    void unload() override {}

    using Base::eventDispatcherService;

    // Forgets the names of all services at once, after which each can be constructed again in the
    // same process.
    static void resetConstructedForTests();
};

// Base of every service event.
class ServiceEventBase : public platform::events::ClonedEvent<ServiceEventBase, base::FrameworkEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.serviceBase::ServiceEventBase";
    ServiceEventBase(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
                     platform::base::Value vornTarget, std::optional<std::string> uniqueIdentifier = std::nullopt,
                     int viewID = -1, bool bubbles = false, bool cancelable = false)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), std::move(vornTarget),
                             std::move(uniqueIdentifier), viewID, bubbles, cancelable) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    const std::string& serviceName() const { return contentName(); }
};

}  // namespace serviceBase
