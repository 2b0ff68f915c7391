/*
 * Event interface that describes a view launcher request through ids, a list of items and two
 * loosely typed objects.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPEvent.hpp"


// The OBJ entries name no class, unlike a REF entry, and items states no element type, so readers
// must check what they get before using it.
#define TUMLET_MEMBERS_IPViewLauncherEvent(X) \
    X(FIELD, INT, viewId, ViewId) \
    X(FIELD, LIST, items, Items) \
    X(FIELD, OBJ, details, Details) \
    X(FIELD, INT, viewLauncherItemDescriptorId, ViewLauncherItemDescriptorId) \
    X(FIELD, OBJ, viewLauncherItem, ViewLauncherItem) \
    X(FIELD, INT, skinId, SkinId)

namespace utilities::pObjectLibrary::interfaces::amf::event {

class IPViewLauncherEvent : public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent {
    TUMLET_INTERFACE(IPViewLauncherEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.event", TUMLET_MEMBERS_IPViewLauncherEvent)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::event
