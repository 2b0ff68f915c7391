/*
 * Declares the abstract contract of an event service whose events are addressed by service name,
 * event identifier, an optional object identifier and an optional view id. Adding a listener
 * returns a handle. A listener can then be controlled through that handle, by repeating its
 * address and callback, or in bulk by service or by view. Everything but the look-up name is pure
 * virtual, so how addresses are matched and how long listeners live is up to the implementing
 * class.
 */
#pragma once
#include <memory>
#include <string>

#include "core/interfaces/IServiceBase.hpp"
#include "platform/events/Event.hpp"

namespace core::interfaces {

// What the bus can do to a listener record. Only the three values the bus
// hands out are accepted; any other value is refused.
enum class ListenerAction : int { Remove = 1, Activate = 2, Deactivate = 3 };

// The handle addServiceListener returns for one registration. Its virtual destructor makes
// deletion through an IListener pointer well defined for implementing classes.
class IListener {
public:
    virtual ~IListener() = default;
    virtual void activateListener() = 0;
    virtual void deactivateListener() = 0;
    virtual void removeListener() = 0;
};

using IListenerPtr = std::shared_ptr<IListener>;

// The one event bus of the system. View ids are 64-bit reals, -1 for none.
class IEventDispatcherService : public virtual IServiceBase {
public:
    // ICore::getInstanceByInterface reads this name; contentNameOfInterface strips the package and
    // the first letter, so the look-up key is "EventDispatcherService".
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.eventDispatcherService::IEventDispatcherService";

    virtual ListenerAction REMOVE_LISTENER_ACTION() const = 0;
    virtual ListenerAction ACTIVATE_LISTENER_ACTION() const = 0;
    virtual ListenerAction DEACTIVATE_LISTENER_ACTION() const = 0;
    virtual void destruct() = 0;
    virtual bool dispatchServiceEvent(const std::string& serviceName, const std::string& eventIdentifier,
                                      const std::string& uniqueObjectIdentifier = "", double viewID = -1) = 0;
    // Takes the same four address parts, in the same order and with the same defaults, as
    // dispatchServiceEvent.
    virtual std::string getIdentifierForCustomServiceEvent(const std::string& serviceName,
                                                           const std::string& eventIdentifier,
                                                           const std::string& uniqueObjectIdentifier = "",
                                                           double viewID = -1) const = 0;
    virtual bool dispatchCustomServiceEvent(const platform::events::EventPtr& event) = 0;
    // A caller who leaves out the last two arguments passes view id -1, meaning no view, with
    // isViewIDPartOfEventIdentifier still true.
    virtual IListenerPtr addServiceListener(const std::string& serviceName, const std::string& eventIdentifier,
                                            const platform::events::Listener& callback,
                                            const std::string& uniqueObjectIdentifier = "", double viewID = -1,
                                            bool isViewIDPartOfEventIdentifier = true) = 0;
    virtual void performServiceListenerAction(ListenerAction action, const std::string& serviceName,
                                              const std::string& eventIdentifier,
                                              const platform::events::Listener& callback,
                                              const std::string& uniqueObjectIdentifier = "",
                                              double viewID = -1) = 0;
    virtual void performServiceListenerActionByInstance(ListenerAction action, const IListenerPtr& listener) = 0;
    virtual void performActionForAllServiceListeners(ListenerAction action, const std::string& serviceName,
                                                     const std::string& uniqueObjectIdentifier = "",
                                                     double viewID = -1) = 0;
    // The view id is required here and the service name optional, the reverse of
    // performActionForAllServiceListeners, so the argument order differs between the two.
    virtual void performActionForAllViewListeners(ListenerAction action, double viewID,
                                                  const std::string& serviceName = "",
                                                  const std::string& uniqueObjectIdentifier = "") = 0;
    virtual void directCallbackWithEvent(platform::events::Event& event, const std::string& serviceName,
                                         const std::string& uniqueObjectIdentifier = "", double viewID = -1) = 0;
};

}  // namespace core::interfaces
