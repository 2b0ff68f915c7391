/*
 * Specialises IPEvent for containers, adding a list of entries and a view of the target as an
 * IPContainer.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPEvent.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::object::model {
class IPContainer;
}

// entries and target are separate members, so the list may be present even when targetCasted gives
// null; check each on its own. The list has no element type, so its content must be checked too.
#define TUMLET_MEMBERS_IPContainerEvent(X) \
    X(FIELD, LIST, entries, Entries)

namespace utilities::pObjectLibrary::interfaces::amf::event {

class IPContainerEvent : public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent {
    TUMLET_INTERFACE(IPContainerEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.event", TUMLET_MEMBERS_IPContainerEvent)
    // The target as IPContainer; null when it is none.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer> targetCasted() const = 0;
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::event
