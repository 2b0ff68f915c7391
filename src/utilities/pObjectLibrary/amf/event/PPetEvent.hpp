/*
 * Defines an event record about a pet, joining its interface's members to PEvent and offering the
 * target as an IPPet.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/event/PEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPPetEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPPet.hpp"

#define TUMLET_MEMBERS_PPetEvent(X) \
    TUMLET_MEMBERS_IPPetEvent(X)

namespace utilities::pObjectLibrary::amf::event {

class PPetEvent : public ::utilities::pObjectLibrary::amf::event::PEvent, public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPPetEvent {
    TUMLET_RECORD(PPetEvent, ::utilities::pObjectLibrary::amf::event::PEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPPetEvent, "com.pomarly.utilities.pObjectLibrary.amf.event", TUMLET_MEMBERS_PPetEvent)
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPPet> targetCasted() const;
};

// The method is not marked as an override and differs in return type between event classes, so it
// must be called through the concrete event type; a plain PEvent reference gives access to the
// untyped target at most.
inline std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPPet> PPetEvent::targetCasted() const {
    return ::platform::base::objectPointerCast<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPPet>(target_);
}

}  // namespace utilities::pObjectLibrary::amf::event
