/*
 * Keeps a record for each added listener and, beside those records, a table through which events
 * are delivered. The service owns a ListenerManager that holds both. Adding a listener hands back
 * an IListenerPtr, and later calls pair a ListenerAction with either that handle or a set of
 * criteria. Each record points back to its bus with a plain pointer that it does not own, so the
 * bus has to outlive any use a record makes of it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "core/interfaces/IEventDispatcherService.hpp"

namespace services::eventDispatcherService {

// The bus's interface lives with the core's interfaces, where the framework
// objects below the services reach it; the service names it as its own.
using core::interfaces::IEventDispatcherService;
using core::interfaces::IListener;
using core::interfaces::IListenerPtr;
using core::interfaces::ListenerAction;

// Declared ahead because Listener holds a pointer to the service, while the service is defined
// last, after the manager whose list it reads inline.
class EventDispatcherService;
class ListenerManager;

// One listener record of the bus.
class Listener : public IListener, public std::enable_shared_from_this<Listener> {
public:
    // The strings and the callback are taken by value and moved in, so the record owns them and
    // does not depend on the caller's copies; only bus is borrowed. Create records under a
    // std::shared_ptr: shared_from_this() throws std::bad_weak_ptr on an object that no shared_ptr
    // owns.
    Listener(EventDispatcherService* bus, std::string serviceName, double viewID, std::string eventIdentifier,
             std::string completeEventIdentifier, platform::events::Listener callback)
        : bus(bus),
          serviceName(std::move(serviceName)),
          viewID(viewID),
          eventIdentifier(std::move(eventIdentifier)),
          completeEventIdentifier(std::move(completeEventIdentifier)),
          callback(std::move(callback)) {}

    void activateListener() override;
    void deactivateListener() override;
    void removeListener() override;

    // Readable by the bus only (the rest of the system holds an IListener).
    EventDispatcherService* bus;
    std::string serviceName;
    double viewID;
    std::string eventIdentifier;
    std::string completeEventIdentifier;
    platform::events::Listener callback;
    // Starts true, so a new record counts as active without a call to activateListener().
    bool isActive = true;
};

// The records and the delivery table.
class ListenerManager {
public:
    ListenerManager();

    // Criteria for choosing records; a default-constructed Filter has every field at its "any"
    // value. Since -1 means any view, a filter cannot ask for just the records stored with viewID
    // -1. The two pointers are borrowed, so their targets must live until searchAndExecute()
    // returns.
    struct Filter {
        std::string serviceName;                 // "" = any
        double viewID = -1;                      // -1 = any
        const std::string* identifier = nullptr; // null = any
        const platform::events::Listener* callback = nullptr;  // null = any
    };
    // Erasing from the vector shifts later records down: with A, B, C, once B leaves index 1, C
    // sits there. The result of apply() tells a loop whether the same index now names the next
    // record.
    void searchAndExecute(ListenerAction action, const Filter& filter);
    // Applies an action to the record at index; true when it left the list.
    bool apply(ListenerAction action, size_t index);
    void removeAll();

    std::shared_ptr<platform::events::EventDispatcher> deliveryTable;
    std::vector<std::shared_ptr<Listener>> listeners;
};

class EventDispatcherService : public serviceBase::ServiceBase, public virtual IEventDispatcherService {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.eventDispatcherService::EventDispatcherService";
    static constexpr const char* INVALID_ACTION =
        "The listenerAction function passed is not one of the available actions provided by Event Dispatcher Service.";

    EventDispatcherService();
    ~EventDispatcherService() override;

    ListenerAction REMOVE_LISTENER_ACTION() const override { return ListenerAction::Remove; }
    ListenerAction ACTIVATE_LISTENER_ACTION() const override { return ListenerAction::Activate; }
    ListenerAction DEACTIVATE_LISTENER_ACTION() const override { return ListenerAction::Deactivate; }
    void destruct() override;
    // Default arguments are chosen by the static type of the call, not by the override that runs.
    // The defaults here and in the other overrides therefore have to agree with those in the
    // interface, or the same call would behave differently through the two types.
    bool dispatchServiceEvent(const std::string& serviceName, const std::string& eventIdentifier,
                              const std::string& uniqueObjectIdentifier = "", double viewID = -1) override;
    std::string getIdentifierForCustomServiceEvent(const std::string& serviceName, const std::string& eventIdentifier,
                                                   const std::string& uniqueObjectIdentifier = "",
                                                   double viewID = -1) const override;
    bool dispatchCustomServiceEvent(const platform::events::EventPtr& event) override;
    IListenerPtr addServiceListener(const std::string& serviceName, const std::string& eventIdentifier,
                                    const platform::events::Listener& callback,
                                    const std::string& uniqueObjectIdentifier = "", double viewID = -1,
                                    bool isViewIDPartOfEventIdentifier = true) override;
    void performServiceListenerAction(ListenerAction action, const std::string& serviceName,
                                      const std::string& eventIdentifier, const platform::events::Listener& callback,
                                      const std::string& uniqueObjectIdentifier = "", double viewID = -1) override;
    void performServiceListenerActionByInstance(ListenerAction action, const IListenerPtr& listener) override;
    void performActionForAllServiceListeners(ListenerAction action, const std::string& serviceName,
                                             const std::string& uniqueObjectIdentifier = "",
                                             double viewID = -1) override;
    void performActionForAllViewListeners(ListenerAction action, double viewID, const std::string& serviceName = "",
                                          const std::string& uniqueObjectIdentifier = "") override;
    void directCallbackWithEvent(platform::events::Event& event, const std::string& serviceName,
                                 const std::string& uniqueObjectIdentifier = "", double viewID = -1) override;

    // The records, in the order they were added (tests and diagnostics).
    size_t listenerRecordCount() const { return manager_ ? manager_->listeners.size() : 0; }

private:
    static void checkAction(ListenerAction action);
    // May be null, which listenerRecordCount() answers with 0; check it before use.
    std::unique_ptr<ListenerManager> manager_;
};

}  // namespace services::eventDispatcherService
