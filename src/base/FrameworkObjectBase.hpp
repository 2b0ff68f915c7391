/*
 * Gives working objects a base that is a Sprite on the display side but sends its listener and
 * event calls over the event bus. Its two small subclasses add only service or utility wording:
 * name and parent are stored once in the base, and the parent is cast on the way out. Core, bus
 * and parent are plain pointers that this class does not delete, and cleanup sets them to null.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/interfaces/ICore.hpp"
#include "core/interfaces/IFrameworkObjectBase.hpp"
#include "platform/display/DisplayObject.hpp"

namespace core::interfaces {
class IEventDispatcherService;
}

namespace base {

// A working object owned by a content object. Its listeners and events
// travel on the event bus under identifiers that carry its unique
// identifier (class name + process-wide counter) and view id.
class FrameworkObjectBase : public platform::display::Sprite, public virtual core::interfaces::IFrameworkObjectBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.base::FrameworkObjectBase";

    // The ten pointer event types forwarded to bus listeners.
    static const char* const POINTER_EVENT_TYPES[10];

    FrameworkObjectBase(std::string qualifiedClassName, core::interfaces::ICore* core, std::string contentName,
                        int viewID = -1);
    ~FrameworkObjectBase() override;
    std::string qualifiedClassName() const override { return qualifiedName_; }

    // Keeps the Sprite signature, but capture, priority and weak reference have no effect here.
    void addEventListener(const std::string& type, const platform::events::Listener& listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false) override;
    void removeEventListener(const std::string& type, const platform::events::Listener& listener,
                             bool useCapture = false) override;
    // False means that there was no bus, that the event was not a FrameworkEventBase, or that the
    // bus itself returned false.
    bool dispatchEvent(const platform::events::EventPtr& event) override;

    std::string contentName() const override { return contentName_; }
    // A content name of "loginService" gives "/loginService/".
    std::string statsPrefix() const override { return "/" + contentName_ + "/"; }
    int viewID() const override { return viewID_; }
    std::string uniqueIdentifier() const override { return uniqueIdentifier_; }
    core::interfaces::IBase* parentContent() const override { return parentContent_; }
    void setParentContent(core::interfaces::IBase* parent) override { parentContent_ = parent; }
    void cleanup() override;

    void traceOut(const std::string& message) const;
    // Null after cleanup, so code that can run later has to check it; the same holds for the bus
    // below.
    core::interfaces::ICore* coreRef() const { return coreReference_; }
    core::interfaces::IEventDispatcherService* eventDispatcherService() const { return bus_; }
    // How many listeners were ever added for a pointer event type.
    int pointerListenerCount(const std::string& type) const;

    // Counts constructions, not living objects, because the destructor does not lower it.
    static int32_t objectCount();

private:
    // Bound to the Sprite for pointer types. Does nothing without a bus, or when the event's type
    // has a zero count or no entry.
    void forwardPointerEvent(platform::events::Event& event);

    std::string qualifiedName_;
    core::interfaces::IEventDispatcherService* bus_ = nullptr;
    core::interfaces::ICore* coreReference_;
    std::string contentName_;
    int viewID_;
    std::string uniqueIdentifier_;
    core::interfaces::IBase* parentContent_ = nullptr;
    // Adds so far by pointer type. Once cleanup has emptied it, pointerListenerCount gives 0 for
    // any type.
    std::map<std::string, int> pointerEvents_;
};

// The service name is passed on as the base's content name, so serviceName and contentName return
// the same text.
class ServiceObjectBase : public FrameworkObjectBase, public virtual core::interfaces::IServiceObjectBase {
public:
    ServiceObjectBase(std::string qualifiedClassName, core::interfaces::ICore* core, std::string serviceName,
                      int viewID = -1)
        : FrameworkObjectBase(std::move(qualifiedClassName), core, std::move(serviceName), viewID) {}
    std::string serviceName() const override { return contentName(); }
    // Null when no parent is set, and also when the parent is not a service, since
    // setParentContent accepts any IBase.
    core::interfaces::IServiceBase* parentService() const override {
        return dynamic_cast<core::interfaces::IServiceBase*>(parentContent());
    }
    void setParentService(core::interfaces::IServiceBase* parent) override { setParentContent(parent); }
};

class UtilityObjectBase : public FrameworkObjectBase, public virtual core::interfaces::IUtilityObjectBase {
public:
    UtilityObjectBase(std::string qualifiedClassName, core::interfaces::ICore* core, std::string utilityName,
                      int viewID = -1)
        : FrameworkObjectBase(std::move(qualifiedClassName), core, std::move(utilityName), viewID) {}
    std::string utilityName() const override { return contentName(); }
    // Cast anew on each call, so a parent set through setParentContent shows up here too, provided
    // it is a utility.
    core::interfaces::IUtilityBase* parentUtility() const override {
        return dynamic_cast<core::interfaces::IUtilityBase*>(parentContent());
    }
    void setParentUtility(core::interfaces::IUtilityBase* parent) override { setParentContent(parent); }
};

}  // namespace base
