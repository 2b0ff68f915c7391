#pragma once
#include <memory>
#include <string>
#include <vector>

#include "base/OnDemandServicesUtility.hpp"
#include "core/interfaces/IBase.hpp"
#include "core/interfaces/ICore.hpp"
#include "platform/display/DisplayObject.hpp"

namespace core::interfaces {
class IEventDispatcherService;
}

namespace base {

// The event bus registered with the core, or null when there is none.
core::interfaces::IEventDispatcherService* findEventBus(core::interfaces::ICore* core);

// Every content object: a display sprite with base properties, accessor
// reflection and a ready signal. Each concrete class passes its qualified
// name ("com.pomarly.services.fontService::FontService") up.
class Base : public platform::display::Sprite, public virtual core::interfaces::IBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.base::Base";

    explicit Base(std::string qualifiedClassName);
    ~Base() override;
    std::string qualifiedClassName() const override { return qualifiedName_; }

    void setBaseProperties(core::interfaces::ICore* core, const std::string& apiName, int id,
                           core::interfaces::ReadyCallback readyCallback = nullptr) final;
    void setReadyCallBack(core::interfaces::ReadyCallback readyCallback) final;
    void coreInit() override;
    void init() override {}
    std::string toString() const override { return qualifiedName_; }
    void traceOut(const std::string& message) const override;
    std::string apiName() const override { return apiName_; }
    void setApiName(const std::string& n) { apiName_ = n; }
    int id() const override { return id_; }
    void setId(int i) { id_ = i; }
    std::string statsPrefix() const override { return "/" + apiName_ + "/"; }
    std::string version() const override { return version_; }
    void setVersion(const std::string& v) { version_ = v; }
    std::vector<std::string> getDependencyList() const override;
    core::interfaces::ICore* coreRef() const override { return coreRef_; }

protected:
    // The ready signal: a trace, then the ready callback with the content name.
    void readyCallback();
    bool hasReadyCallback() const { return static_cast<bool>(readyCallbackFunction_); }

    // The event bus, looked up at coreInit(); null before or when missing.
    // The forwarders below trace "<tag> (<method>) Event Dispatcher Service
    // not available" when it is missing.
    core::interfaces::IEventDispatcherService* eventDispatcherService() const { return bus_; }
    void lookUpEventBus() { bus_ = findEventBus(coreRef_); }
    void addBusListener(const char* tag, const std::string& type, const platform::events::Listener& listener);
    void removeBusListener(const char* tag, const std::string& type, const platform::events::Listener& listener);
    // Sends events of class E (and its subclasses) through the bus; others
    // are refused.
    template <class E>
    bool dispatchOnBus(const char* tag, const platform::events::EventPtr& event) {
        return dispatchOnBus(tag, event, dynamic_cast<E*>(event.get()) != nullptr);
    }

private:
    bool dispatchOnBus(const char* tag, const platform::events::EventPtr& event, bool accepted);

    std::string qualifiedName_;
    std::string apiName_;
    int id_ = 0;
    std::string version_ = "0.0.0";
    core::interfaces::ICore* coreRef_ = nullptr;
    std::unique_ptr<OnDemandServicesUtility> onDemandServicesUtility_;
    core::interfaces::ReadyCallback readyCallbackFunction_;
    core::interfaces::IEventDispatcherService* bus_ = nullptr;
};

}  // namespace base
