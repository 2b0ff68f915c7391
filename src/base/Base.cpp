/*
 * Carries the common life cycle of content objects, from identity and dependencies to bus access.
 * The constructor makes an on-demand helper, setBaseProperties() lets it collect dependencies, and
 * coreInit() has it set the static references and then frees it. The bus forwarders depend on
 * bus_, which stays null until lookUpEventBus() runs; coreInit() here does not call that.
 */
#include "base/Base.hpp"

#include "platform/base/Trace.hpp"
#include "core/interfaces/IEventDispatcherService.hpp"

namespace base {

using core::interfaces::IEventDispatcherService;

// The result is a plain pointer that does not keep the service alive.
IEventDispatcherService* findEventBus(core::interfaces::ICore* core) {
    return core ? core->getInstanceByInterface<IEventDispatcherService>().get() : nullptr;
}

Base::Base(std::string qualifiedClassName)
    : qualifiedName_(std::move(qualifiedClassName)), onDemandServicesUtility_(std::make_unique<OnDemandServicesUtility>()) {}

Base::~Base() = default;

void Base::setBaseProperties(core::interfaces::ICore* core, const std::string& apiName, int id,
                             core::interfaces::ReadyCallback readyCallback) {
    coreRef_ = core;
    apiName_ = apiName;
    id_ = id;
    readyCallbackFunction_ = std::move(readyCallback);
    // The fields are stored first because the helper receives this object and may read them. Once
    // coreInit() has freed the helper, a further call only updates the fields.
    if (onDemandServicesUtility_) onDemandServicesUtility_->getDependencies(this, apiName_);
}

void Base::setReadyCallBack(core::interfaces::ReadyCallback readyCallback) {
    readyCallbackFunction_ = std::move(readyCallback);
}

void Base::coreInit() {
    if (onDemandServicesUtility_) {
        // Needs the core and name from setBaseProperties(), and must precede cleanup() and the
        // reset. After this block getDependencyList() returns an empty list, and a second
        // coreInit() does nothing.
        onDemandServicesUtility_->setStaticReferencesInHelperClass(coreRef_, apiName_);
        onDemandServicesUtility_->cleanup();
        onDemandServicesUtility_.reset();
    }
}

void Base::traceOut(const std::string& message) const { platform::base::trace("[" + apiName_ + "] " + message); }

std::vector<std::string> Base::getDependencyList() const {
    if (!onDemandServicesUtility_) return {};
    return onDemandServicesUtility_->getContentNames();
}

void Base::addBusListener(const char* tag, const std::string& type, const platform::events::Listener& listener) {
    if (!bus_) {
        traceOut(std::string(tag) + " (addEventListener) Event Dispatcher Service not available");
        return;
    }
    bus_->addServiceListener(apiName_, type, listener);
}

void Base::removeBusListener(const char* tag, const std::string& type, const platform::events::Listener& listener) {
    if (!bus_) {
        traceOut(std::string(tag) + " (removeEventListener) Event Dispatcher Service not available");
        return;
    }
    bus_->performServiceListenerAction(bus_->REMOVE_LISTENER_ACTION(), apiName_, type, listener);
}

// The bus is checked before the event's class, so a missing bus is traced even for an event that
// would be refused. A refused event returns false without a trace.
bool Base::dispatchOnBus(const char* tag, const platform::events::EventPtr& event, bool accepted) {
    if (!bus_) {
        traceOut(std::string(tag) + " (dispatchEvent) Event Dispatcher Service not available");
        return false;
    }
    if (!accepted) return false;
    return bus_->dispatchCustomServiceEvent(event);
}

void Base::readyCallback() {
    traceOut("[" + qualifiedName_ + "] (_readyCallback) ready to be used. name = " + apiName_);
    if (readyCallbackFunction_) readyCallbackFunction_(apiName_);
}

}  // namespace base
