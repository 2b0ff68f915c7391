/*
 * Delivers service events by text identifiers built from service, event, object and view. Each
 * subscription is a record in the manager's list, while the delivery table holds just the
 * callbacks of active ones; activating, deactivating and removing go through one search that keeps
 * the two in step. Normal dispatch goes through the table, whereas a direct callback walks the
 * records. A record points back to its service until it is removed or the service ends, and does
 * nothing afterwards. Once destruct() has run, the manager is gone and later calls find nothing to
 * do.
 */
#include "services/eventDispatcherService/EventDispatcherService.hpp"

#include <cmath>

#include "platform/base/Error.hpp"
#include "platform/base/Value.hpp"

namespace services::eventDispatcherService {

using platform::events::EventPtr;

// Listener -------------------------------------------------------------------

void Listener::activateListener() {
    // The back pointer is null once the record was removed or its service destroyed, so a holder
    // may call this at any time.
    if (bus) bus->performServiceListenerActionByInstance(ListenerAction::Activate, shared_from_this());
}
void Listener::deactivateListener() {
    if (bus) bus->performServiceListenerActionByInstance(ListenerAction::Deactivate, shared_from_this());
}
void Listener::removeListener() {
    if (bus) bus->performServiceListenerActionByInstance(ListenerAction::Remove, shared_from_this());
}

// ListenerManager ------------------------------------------------------------

ListenerManager::ListenerManager() : deliveryTable(std::make_shared<platform::events::EventDispatcher>()) {}

// Carries out one action on the record at the index and tells whether the list became shorter,
// which the searching loop needs to know.
bool ListenerManager::apply(ListenerAction action, size_t index) {
    // A shared copy, not a reference: erasing the list's entry may drop the last other owner, and
    // the record is still written to after that.
    auto record = listeners[index];
    switch (action) {
        case ListenerAction::Activate:
            deliveryTable->addEventListener(record->completeEventIdentifier, record->callback);
            record->isActive = true;
            return false;
        case ListenerAction::Deactivate:
            deliveryTable->removeEventListener(record->completeEventIdentifier, record->callback);
            record->isActive = false;
            return false;
        case ListenerAction::Remove:
            deliveryTable->removeEventListener(record->completeEventIdentifier, record->callback);
            record->isActive = false;
            listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(index));
            record->bus = nullptr;
            return true;
    }
    return false;
}

// Applies the action to every record that fits all the filter's set fields. An empty service name,
// a view of -1 and a null pointer each mean "any".
void ListenerManager::searchAndExecute(ListenerAction action, const Filter& f) {
    // A filter with nothing set would fit every record, so it is taken as no request at all.
    if (f.serviceName.empty() && f.viewID == -1 && !f.identifier && !f.callback) return;
    size_t i = 0;
    while (i < listeners.size()) {
        const Listener& r = *listeners[i];
        bool match = (f.serviceName.empty() || r.serviceName == f.serviceName) && (f.viewID == -1 || r.viewID == f.viewID) &&
                     (!f.identifier || r.completeEventIdentifier == *f.identifier) &&
                     (!f.callback || r.callback == *f.callback);
        // After a removal the next record has moved into this index, so the index must not advance
        // or that record would be skipped.
        if (match && apply(action, i)) continue;
        ++i;
    }
}

// Ends because each removal shortens the list by one; it also clears every record's back pointer.
void ListenerManager::removeAll() {
    while (!listeners.empty()) apply(ListenerAction::Remove, 0);
}

// EventDispatcherService -----------------------------------------------------

EventDispatcherService::EventDispatcherService()
    : ServiceBase(QUALIFIED_NAME), manager_(std::make_unique<ListenerManager>()) {
    setVersion("2.4.0 - EventDispatcher Service is part of the core.");
}

EventDispatcherService::~EventDispatcherService() {
    if (manager_) {
        // Records may outlive the service in their holders' hands; without this they would call
        // into a destroyed object.
        for (auto& r : manager_->listeners) r->bus = nullptr;
    }
}

// Throws before any record is touched if the value is none of the three actions.
void EventDispatcherService::checkAction(ListenerAction action) {
    if (action != ListenerAction::Remove && action != ListenerAction::Activate && action != ListenerAction::Deactivate)
        throw platform::base::Error(INVALID_ACTION);
}

void EventDispatcherService::destruct() {
    if (!manager_) return;
    // Must precede the reset, so that records still held elsewhere lose their back pointer. A
    // second destruct() returns above.
    manager_->removeAll();
    manager_.reset();
}

std::string EventDispatcherService::getIdentifierForCustomServiceEvent(const std::string& serviceName,
                                                                       const std::string& eventIdentifier,
                                                                       const std::string& uniqueObjectIdentifier,
                                                                       double viewID) const {
    // Service "A", event "B", object "c" and view 7 give "A_B_c_7"; with no object and view -1 it
    // is just "A_B". Listeners and dispatchers meet only if both build the same text.
    std::string id = serviceName + "_" + eventIdentifier;
    if (!uniqueObjectIdentifier.empty()) id += "_" + uniqueObjectIdentifier;
    if (viewID != -1) {
        // Whole ids as integers; ids no integer holds (NaN, infinities, huge
        // values) as the number's own decimal text.
        double whole = std::trunc(viewID);
        // The bound lies just below the largest long long, so the cast is defined; a view of 7.9
        // is cut to "7".
        if (std::isfinite(whole) && std::fabs(whole) < 9.2e18) id += "_" + std::to_string(static_cast<long long>(whole));
        else id += "_" + platform::base::numberToString(whole);
    }
    return id;
}

bool EventDispatcherService::dispatchServiceEvent(const std::string& serviceName, const std::string& eventIdentifier,
                                                  const std::string& uniqueObjectIdentifier, double viewID) {
    return dispatchCustomServiceEvent(std::make_shared<platform::events::Event>(
        getIdentifierForCustomServiceEvent(serviceName, eventIdentifier, uniqueObjectIdentifier, viewID)));
}

bool EventDispatcherService::dispatchCustomServiceEvent(const EventPtr& event) {
    if (!event || !manager_) return false;
    auto table = manager_->deliveryTable;  // kept alive through delivery
    return table->dispatchEvent(event);
}

IListenerPtr EventDispatcherService::addServiceListener(const std::string& serviceName,
                                                        const std::string& eventIdentifier,
                                                        const platform::events::Listener& callback,
                                                        const std::string& uniqueObjectIdentifier, double viewID,
                                                        bool isViewIDPartOfEventIdentifier) {
    // After destruct() callers get null instead of a record.
    if (!manager_) return nullptr;
    // Left out of the identifier, the view still stays on the record, so the actions by view find
    // it while events sent without a view reach it.
    std::string id = getIdentifierForCustomServiceEvent(serviceName, eventIdentifier, uniqueObjectIdentifier,
                                                        isViewIDPartOfEventIdentifier ? viewID : -1);
    auto record = std::make_shared<Listener>(this, serviceName, viewID, eventIdentifier, id, callback);
    // Has to be listed before it is activated, because activation looks the record up in this
    // list.
    manager_->listeners.push_back(record);
    performServiceListenerActionByInstance(ListenerAction::Activate, record);
    return record;
}

void EventDispatcherService::performServiceListenerAction(ListenerAction action, const std::string& serviceName,
                                                          const std::string& eventIdentifier,
                                                          const platform::events::Listener& callback,
                                                          const std::string& uniqueObjectIdentifier, double viewID) {
    checkAction(action);
    if (!manager_) return;
    // The view counts twice, in the identifier and as a filter of its own. A listener added for
    // view 7 without the view in its identifier is therefore found here with view -1, not with 7.
    std::string id = getIdentifierForCustomServiceEvent(serviceName, eventIdentifier, uniqueObjectIdentifier, viewID);
    ListenerManager::Filter f{serviceName, viewID, &id, &callback};
    manager_->searchAndExecute(action, f);
}

void EventDispatcherService::performServiceListenerActionByInstance(ListenerAction action,
                                                                    const IListenerPtr& listener) {
    checkAction(action);
    auto record = std::dynamic_pointer_cast<Listener>(listener);
    // Null and foreign records throw, but one whose back pointer is already cleared passes on to
    // the quiet return below.
    if (!record || (record->bus && record->bus != this))
        throw platform::base::Error("The listener passed is not a listener record of this Event Dispatcher Service.");
    if (!record->bus || !manager_) return;  // a removed record does nothing
    std::string id = record->completeEventIdentifier;
    platform::events::Listener cb = record->callback;
    // The search goes by these fields, not by the record's address, so records with equal fields
    // get the action too. The filter only points to the two locals, which outlive the search.
    ListenerManager::Filter f{record->serviceName, record->viewID, &id, &cb};
    manager_->searchAndExecute(action, f);
}

// Needs a service name or a view; the object identifier takes no part in the match.
void EventDispatcherService::performActionForAllServiceListeners(ListenerAction action,
                                                                 const std::string& serviceName, const std::string&,
                                                                 double viewID) {
    checkAction(action);
    if (!manager_ || (serviceName.empty() && viewID == -1)) return;
    ListenerManager::Filter f{serviceName, viewID, nullptr, nullptr};
    manager_->searchAndExecute(action, f);
}

void EventDispatcherService::performActionForAllViewListeners(ListenerAction action, double viewID,
                                                              const std::string& serviceName,
                                                              const std::string& uniqueObjectIdentifier) {
    performActionForAllServiceListeners(action, serviceName, uniqueObjectIdentifier, viewID);
}

// Calls matching active listeners itself, without the delivery table, and passes them the caller's
// own event, whose type serves as the event part of the identifier.
void EventDispatcherService::directCallbackWithEvent(platform::events::Event& event, const std::string& serviceName,
                                                     const std::string& uniqueObjectIdentifier, double viewID) {
    if (!manager_) return;
    std::string id = getIdentifierForCustomServiceEvent(serviceName, event.type(), uniqueObjectIdentifier, viewID);
    // A callback may add or remove listeners, which would upset a walk over the live list. The
    // collected pointers also keep the records alive until the pass ends, even if a callback
    // destructs the service.
    std::vector<std::shared_ptr<Listener>> collected;
    for (const auto& r : manager_->listeners)
        if (r->isActive && r->completeEventIdentifier == id) collected.push_back(r);
    for (const auto& r : collected) {
        if (!r->bus) continue;  // removed by an earlier callback of this pass
        r->callback(event);
    }
}

}  // namespace services::eventDispatcherService
