/*
 * Defines an event record that adds its interface's members to PEvent. It has no typed target
 * accessor, although it includes the IPUser interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/event/PEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPFriendEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPUser.hpp"

// The list names what this class adds; PEvent's own members arrive through inheritance and are not
// repeated here.
#define TUMLET_MEMBERS_PFriendEvent(X) \
    TUMLET_MEMBERS_IPFriendEvent(X)

namespace utilities::pObjectLibrary::amf::event {

class PFriendEvent : public ::utilities::pObjectLibrary::amf::event::PEvent, public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPFriendEvent {
    TUMLET_RECORD(PFriendEvent, ::utilities::pObjectLibrary::amf::event::PEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPFriendEvent, "com.pomarly.utilities.pObjectLibrary.amf.event", TUMLET_MEMBERS_PFriendEvent)
};

}  // namespace utilities::pObjectLibrary::amf::event
