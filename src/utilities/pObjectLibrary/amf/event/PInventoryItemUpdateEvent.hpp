/*
 * Defines an event record for inventory item changes, pairing the members of its interface with an
 * accessor that returns the target already typed as IPInventoryItem.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/event/PEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPInventoryItemUpdateEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPInventoryItem.hpp"

#define TUMLET_MEMBERS_PInventoryItemUpdateEvent(X) \
    TUMLET_MEMBERS_IPInventoryItemUpdateEvent(X)

namespace utilities::pObjectLibrary::amf::event {

class PInventoryItemUpdateEvent : public ::utilities::pObjectLibrary::amf::event::PEvent, public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPInventoryItemUpdateEvent {
    TUMLET_RECORD(PInventoryItemUpdateEvent, ::utilities::pObjectLibrary::amf::event::PEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPInventoryItemUpdateEvent, "com.pomarly.utilities.pObjectLibrary.amf.event", TUMLET_MEMBERS_PInventoryItemUpdateEvent)
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::IPInventoryItem> targetCasted() const;
};

// Reads the same target_ that untyped users of the event see, so there is no second field to keep
// in step. The returned shared_ptr, when it holds an item, can keep that item alive after the
// event is gone.
inline std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::IPInventoryItem> PInventoryItemUpdateEvent::targetCasted() const {
    return ::platform::base::objectPointerCast<::utilities::pObjectLibrary::interfaces::amf::object::model::IPInventoryItem>(target_);
}

}  // namespace utilities::pObjectLibrary::amf::event
