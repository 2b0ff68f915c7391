/*
 * Ties a utility to the event bus and reports it ready. coreInit has to run before listeners or
 * events are used, because it looks up the bus that those calls go through.
 */
#include "utilityBase/UtilityBase.hpp"

namespace utilityBase {

void UtilityBase::coreInit() {
    Base::coreInit();
    lookUpEventBus();
}

void UtilityBase::init() {
    if (hasReadyCallback()) readyCallback();
    else traceOut("[UtilityBase] (init) Tried calling undefined _readyCallbackFunction()");
}

// The unnamed capture, priority and weak-reference arguments are accepted for the interface's sake
// and have no effect.
void UtilityBase::addEventListener(const std::string& type, const platform::events::Listener& listener, bool, int,
                                   bool) {
    addBusListener("[UtilityBase]", type, listener);
}

void UtilityBase::removeEventListener(const std::string& type, const platform::events::Listener& listener, bool) {
    removeBusListener("[UtilityBase]", type, listener);
}

bool UtilityBase::dispatchEvent(const platform::events::EventPtr& event) {
    return dispatchOnBus<UtilityEventBase>("[UtilityBase]", event);
}

}  // namespace utilityBase
