/*
 * Defines an event record for changes to a user, taking its members from the interface list and
 * giving callers the target as an IPUser without a cast at the call site.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/event/PEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPUserUpdateEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPUser.hpp"

#define TUMLET_MEMBERS_PUserUpdateEvent(X) \
    TUMLET_MEMBERS_IPUserUpdateEvent(X)

namespace utilities::pObjectLibrary::amf::event {

class PUserUpdateEvent : public ::utilities::pObjectLibrary::amf::event::PEvent, public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPUserUpdateEvent {
    TUMLET_RECORD(PUserUpdateEvent, ::utilities::pObjectLibrary::amf::event::PEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPUserUpdateEvent, "com.pomarly.utilities.pObjectLibrary.amf.event", TUMLET_MEMBERS_PUserUpdateEvent)
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser> targetCasted() const;
};

// The result is a view of the event's existing target, worked out afresh on each call. Callers
// that need it repeatedly can hold the returned pointer, but it will not follow a later change of
// target_.
inline std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser> PUserUpdateEvent::targetCasted() const {
    return ::platform::base::objectPointerCast<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser>(target_);
}

}  // namespace utilities::pObjectLibrary::amf::event
