#include "serviceBase/ServiceBase.hpp"

#include <set>

#include "platform/base/Error.hpp"
#include "services/eventDispatcherService/IEventDispatcherService.hpp"

namespace serviceBase {

using services::eventDispatcherService::IEventDispatcherService;

namespace {
std::set<std::string>& constructed() {
    static std::set<std::string> s;
    return s;
}
}  // namespace

void ServiceBase::resetConstructedForTests() { constructed().clear(); }

ServiceBase::ServiceBase(std::string qualifiedClassName) : Base(qualifiedClassName) {
    if (!constructed().insert(qualifiedClassName).second)
        throw platform::base::Error("Service (" + qualifiedClassName + ") could not be instansiated more than once.");
}

ServiceBase::~ServiceBase() = default;

void ServiceBase::coreInit() {
    Base::coreInit();
    if (coreRef()) bus_ = coreRef()->getInstanceByInterface<IEventDispatcherService>().get();
}

void ServiceBase::init() {
    if (hasReadyCallback()) readyCallback();
    else traceOut("[ServiceBase] (init) Tried calling undefined _readyCallback()");
}

void ServiceBase::addEventListener(const std::string& type, const platform::events::Listener& listener, bool, int,
                                   bool) {
    if (!bus_) {
        traceOut("[ServiceBase] (addEventListener) Event Dispatcher Service not available");
        return;
    }
    bus_->addServiceListener(apiName(), type, listener);
}

void ServiceBase::removeEventListener(const std::string& type, const platform::events::Listener& listener, bool) {
    if (!bus_) {
        traceOut("[ServiceBase] (removeEventListener) Event Dispatcher Service not available");
        return;
    }
    bus_->performServiceListenerAction(bus_->REMOVE_LISTENER_ACTION(), apiName(), type, listener);
}

bool ServiceBase::dispatchEvent(const platform::events::EventPtr& event) {
    if (!bus_) {
        traceOut("[ServiceBase] (dispatchEvent) Event Dispatcher Service not available");
        return false;
    }
    if (!dynamic_cast<ServiceEventBase*>(event.get())) return false;
    return bus_->dispatchCustomServiceEvent(event);
}

}  // namespace serviceBase
