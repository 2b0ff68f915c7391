/*
 * Keeps a process-wide set of class names so that each service is constructed once, and passes
 * listeners and events on to the event bus that coreInit looks up.
 */
#include "serviceBase/ServiceBase.hpp"

#include <set>

#include "platform/base/Error.hpp"

namespace serviceBase {

namespace {
std::set<std::string>& constructed() {
    static std::set<std::string> s;
    return s;
}
}  // namespace

void ServiceBase::resetConstructedForTests() { constructed().clear(); }

// insert reports false for a name already in the set. The destructor does not remove the name, so
// destroying a service does not allow a second one.
ServiceBase::ServiceBase(std::string qualifiedClassName) : Base(qualifiedClassName) {
    if (!constructed().insert(qualifiedClassName).second)
        throw platform::base::Error("Service (" + qualifiedClassName + ") could not be instansiated more than once.");
}

ServiceBase::~ServiceBase() = default;

void ServiceBase::coreInit() {
    Base::coreInit();
    lookUpEventBus();
}

// A missing callback is only traced, so init still returns normally.
void ServiceBase::init() {
    if (hasReadyCallback()) readyCallback();
    else traceOut("[ServiceBase] (init) Tried calling undefined _readyCallback()");
}

void ServiceBase::addEventListener(const std::string& type, const platform::events::Listener& listener, bool, int,
                                   bool) {
    // The capture, priority and weak-reference arguments are dropped.
    addBusListener("[ServiceBase]", type, listener);
}

void ServiceBase::removeEventListener(const std::string& type, const platform::events::Listener& listener, bool) {
    removeBusListener("[ServiceBase]", type, listener);
}

bool ServiceBase::dispatchEvent(const platform::events::EventPtr& event) {
    return dispatchOnBus<ServiceEventBase>("[ServiceBase]", event);
}

}  // namespace serviceBase
