/*
 * Specialises IPEvent for inventory items by offering the event's target as an IPInventoryItem,
 * with no further members.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPEvent.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::object::model {
class IPInventoryItem;
}

#define TUMLET_MEMBERS_IPInventoryItemUpdateEvent(X)

namespace utilities::pObjectLibrary::interfaces::amf::event {

// targetCasted is pure virtual, so each concrete event class must implement it. Returning a
// shared_ptr lets the caller keep the item alive after the event itself has gone.
class IPInventoryItemUpdateEvent : public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent {
    TUMLET_INTERFACE(IPInventoryItemUpdateEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.event", TUMLET_MEMBERS_IPInventoryItemUpdateEvent)
    // The target as IPInventoryItem; null when it is none.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::IPInventoryItem> targetCasted() const = 0;
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::event
