/*
 * Composes a bus event's type while the event is being constructed. The constructor stores the
 * parts and passes them to composeType(), which finds the bus through the core and asks it for the
 * identifier. That text becomes the event's type, and the bus pointer is kept beside it.
 */
#include "base/FrameworkEventBase.hpp"

#include "base/Report.hpp"
#include "core/interfaces/IEventDispatcherService.hpp"

namespace base {

using core::interfaces::IEventDispatcherService;

platform::base::Value refTo(const platform::base::Object* object) {
    if (!object) return nullptr;
    // For an object that no shared_ptr owns, such as one on the stack, lock() gives null, and so
    // does this function, instead of creating a second owner.
    auto shared = std::const_pointer_cast<platform::base::Object>(object->weak_from_this().lock());
    if (!shared) return nullptr;
    return platform::base::Value(shared);
}

std::string FrameworkEventBase::composeType(core::interfaces::ICore* core, const std::string& contentName,
                                            const std::string& eventIdentifier,
                                            const std::optional<std::string>& uniqueIdentifier, int viewID,
                                            IEventDispatcherService** busOut) {
    IEventDispatcherService* bus = nullptr;
    if (core) {
        auto found = core->getInstanceByContentName("EventDispatcherService");
        // The cast of a null pointer is null, so an absent service and one of another class both
        // reach the fallback below.
        bus = dynamic_cast<IEventDispatcherService*>(found.get());
    }
    // Written before the failure return, so the caller's pointer is also reset to null when no bus
    // is found.
    if (busOut) *busOut = bus;
    if (!bus) {
        Report::ERROR("FrameworkEventBase", Report::SEV_4_ERROR(),
                      "Event failed to reference EDS, which means it was likely created by framework content that "
                      "was already cleaned up, this event will not be caught");
        return UNESTABLISHED;
    }
    // An absent unique identifier and an empty one give the bus the same arguments.
    return bus->getIdentifierForCustomServiceEvent(contentName, eventIdentifier, uniqueIdentifier.value_or(""),
                                                   viewID);
}

FrameworkEventBase::FrameworkEventBase(core::interfaces::ICore* core, std::string contentName,
                                       std::string eventIdentifier, platform::base::Value vornTarget,
                                       std::optional<std::string> uniqueIdentifier, int viewID, bool bubbles,
                                       bool cancelable)
    : ClonedEvent(std::string(), bubbles, cancelable),
      coreReference_(core),
      bus_(nullptr),
      eventIdentifier_(std::move(eventIdentifier)),
      contentName_(std::move(contentName)),
      vornTarget_(std::move(vornTarget)),
      uniqueIdentifier_(std::move(uniqueIdentifier)),
      viewID_(viewID) {
    // The base class starts with an empty type, as the members used here are initialised after it.
    completeEventIdentifier_ = composeType(core, contentName_, eventIdentifier_, uniqueIdentifier_, viewID_, &bus_);
    setType(completeEventIdentifier_);
}

}  // namespace base
