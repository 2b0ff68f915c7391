/*
 * Routes a display object's listeners and events onto the event bus, addressed by content name,
 * unique identifier and view id. Pointer types take an extra hop: the Sprite calls
 * forwardPointerEvent, which hands the event to the bus for the callback. The constructor looks up
 * the bus and seeds the pointer table that the other methods consult. cleanup drops both, after
 * which adding, removing and dispatching just trace a message and return.
 */
#include "base/FrameworkObjectBase.hpp"

#include "base/Base.hpp"
#include "base/FrameworkEventBase.hpp"
#include "base/Report.hpp"
#include "platform/base/Trace.hpp"
#include "core/interfaces/IEventDispatcherService.hpp"

namespace base {

using platform::events::Listener;

const char* const FrameworkObjectBase::POINTER_EVENT_TYPES[10] = {
    "click", "doubleClick", "mouseDown", "mouseMove", "mouseOut",
    "mouseOver", "mouseUp", "mouseWheel", "rollOut", "rollOver"};

namespace {
int32_t& counter() {
    static int32_t c = 0;
    return c;
}
}  // namespace

int32_t FrameworkObjectBase::objectCount() { return counter(); }

FrameworkObjectBase::FrameworkObjectBase(std::string qualifiedClassName, core::interfaces::ICore* core,
                                         std::string contentName, int viewID)
    : qualifiedName_(std::move(qualifiedClassName)),
      coreReference_(core),
      contentName_(std::move(contentName)),
      viewID_(viewID) {
    bus_ = findEventBus(core);
    // Raised before it is read below, so the first object's identifier ends in 1 and the third
    // one's in 3.
    ++counter();
    uniqueIdentifier_ = platform::base::unqualifiedName(qualifiedName_) + std::to_string(counter());
    // Seeding the ten types with zero lets a lookup tell them from other types: a missing key
    // means no Sprite hook is involved.
    for (const char* t : POINTER_EVENT_TYPES) pointerEvents_[t] = 0;
}

FrameworkObjectBase::~FrameworkObjectBase() = default;

void FrameworkObjectBase::traceOut(const std::string& message) const {
    platform::base::trace("[" + contentName_ + "] " + message);
}

int FrameworkObjectBase::pointerListenerCount(const std::string& type) const {
    auto it = pointerEvents_.find(type);
    return it == pointerEvents_.end() ? 0 : it->second;
}

void FrameworkObjectBase::addEventListener(const std::string& type, const Listener& listener, bool, int, bool) {
    if (!bus_) {
        Report::TRACE_INFO(this, "[FrameworkObjectBase] (addEventListener) Event Dispatcher Service not available");
        return;
    }
    // Pointer events start at the Sprite, so these types need a hook there as well as the bus
    // entry made below. The count goes up with each add, and removeEventListener leaves it as it
    // is.
    if (auto it = pointerEvents_.find(type); it != pointerEvents_.end()) {
        Sprite::addEventListener(type, Listener::bind(this, &FrameworkObjectBase::forwardPointerEvent));
        ++it->second;
    }
    bus_->addServiceListener(contentName_, type, listener, uniqueIdentifier_, viewID_);
}

void FrameworkObjectBase::removeEventListener(const std::string& type, const Listener& listener, bool) {
    if (!bus_) {
        Report::TRACE_INFO(this,
                           "[FrameworkObjectBase] (removeEventListener) Event Dispatcher Service not available");
        return;
    }
    bus_->performServiceListenerAction(bus_->REMOVE_LISTENER_ACTION(), contentName_, type, listener,
                                       uniqueIdentifier_, viewID_);
}

bool FrameworkObjectBase::dispatchEvent(const platform::events::EventPtr& event) {
    if (!bus_) {
        Report::TRACE_INFO(this, "[FrameworkObjectBase] (dispatchEvent) Event Dispatcher Service not available");
        return false;
    }
    // A null event fails this cast too and returns false, so the bus gets only events of the
    // framework's own class.
    if (!dynamic_cast<FrameworkEventBase*>(event.get())) return false;
    return bus_->dispatchCustomServiceEvent(event);
}

void FrameworkObjectBase::forwardPointerEvent(platform::events::Event& event) {
    if (!bus_) return;
    auto it = pointerEvents_.find(event.type());
    if (it == pointerEvents_.end() || it->second <= 0) return;
    bus_->directCallbackWithEvent(event, contentName_, uniqueIdentifier_, viewID_);
}

void FrameworkObjectBase::cleanup() {
    // The hooks come off while the counts still exist, since the counts tell which types have one.
    // A second cleanup finds an empty table and does nothing more.
    for (auto& [type, count] : pointerEvents_) {
        if (count > 0) Sprite::removeEventListener(type, Listener::bind(this, &FrameworkObjectBase::forwardPointerEvent));
    }
    pointerEvents_.clear();
    bus_ = nullptr;
    coreReference_ = nullptr;
    parentContent_ = nullptr;
}

}  // namespace base
