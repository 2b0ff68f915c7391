/*
 * Extends IPEvent with a reference to an IPUser, named peer.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPEvent.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::object::model::container {
class IPUser;
}

// peer comes on top of the inherited target and does not replace it. It is already typed as
// IPUser, so reading it needs no cast, while target remains a plain IPObject here.
#define TUMLET_MEMBERS_IPFriendEvent(X) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser), peer, Peer)

namespace utilities::pObjectLibrary::interfaces::amf::event {

class IPFriendEvent : public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent {
    TUMLET_INTERFACE(IPFriendEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.event", TUMLET_MEMBERS_IPFriendEvent)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::event
