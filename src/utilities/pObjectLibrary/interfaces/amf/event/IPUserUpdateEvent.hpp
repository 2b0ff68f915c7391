/*
 * Event interface whose own addition to IPEvent is a typed accessor for a target that is an
 * IPUser.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPEvent.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::object::model::container {
class IPUser;
}

// The list is empty because targetCasted is declared by hand in the class; the macro must still
// exist, since TUMLET_INTERFACE is given it by name.
#define TUMLET_MEMBERS_IPUserUpdateEvent(X)

namespace utilities::pObjectLibrary::interfaces::amf::event {

class IPUserUpdateEvent : public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent {
    TUMLET_INTERFACE(IPUserUpdateEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.event", TUMLET_MEMBERS_IPUserUpdateEvent)
    // The target as IPUser; null when it is none.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser> targetCasted() const = 0;
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::event
