#include "utilityBase/UtilityBase.hpp"

#include "services/eventDispatcherService/IEventDispatcherService.hpp"

namespace utilityBase {

using services::eventDispatcherService::IEventDispatcherService;

void UtilityBase::coreInit() {
    Base::coreInit();
    if (coreRef()) bus_ = coreRef()->getInstanceByInterface<IEventDispatcherService>().get();
}

void UtilityBase::init() {
    if (hasReadyCallback()) readyCallback();
    else traceOut("[UtilityBase] (init) Tried calling undefined _readyCallbackFunction()");
}

void UtilityBase::addEventListener(const std::string& type, const platform::events::Listener& listener, bool, int,
                                   bool) {
    if (!bus_) {
        traceOut("[UtilityBase] (addEventListener) Event Dispatcher Service not available");
        return;
    }
    bus_->addServiceListener(apiName(), type, listener);
}

void UtilityBase::removeEventListener(const std::string& type, const platform::events::Listener& listener, bool) {
    if (!bus_) {
        traceOut("[UtilityBase] (removeEventListener) Event Dispatcher Service not available");
        return;
    }
    bus_->performServiceListenerAction(bus_->REMOVE_LISTENER_ACTION(), apiName(), type, listener);
}

bool UtilityBase::dispatchEvent(const platform::events::EventPtr& event) {
    if (!bus_) {
        traceOut("[UtilityBase] (dispatchEvent) Event Dispatcher Service not available");
        return false;
    }
    if (!dynamic_cast<UtilityEventBase*>(event.get())) return false;
    return bus_->dispatchCustomServiceEvent(event);
}

}  // namespace utilityBase
