/*
 * Defines an event record that carries a pet tip, adding a typed view of the target to the members
 * taken from its interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/event/PEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPPetTipEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/IPPetTip.hpp"

#define TUMLET_MEMBERS_PPetTipEvent(X) \
    TUMLET_MEMBERS_IPPetTipEvent(X)

namespace utilities::pObjectLibrary::amf::event {

class PPetTipEvent : public ::utilities::pObjectLibrary::amf::event::PEvent, public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPPetTipEvent {
    TUMLET_RECORD(PPetTipEvent, ::utilities::pObjectLibrary::amf::event::PEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPPetTipEvent, "com.pomarly.utilities.pObjectLibrary.amf.event", TUMLET_MEMBERS_PPetTipEvent)
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPPetTip> targetCasted() const;
};

// The target here is an IPPetTip, not the IPPet that PPetEvent returns, so the two accessors are
// not interchangeable despite the shared name and the common PEvent base.
inline std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPPetTip> PPetTipEvent::targetCasted() const {
    return ::platform::base::objectPointerCast<::utilities::pObjectLibrary::interfaces::IPPetTip>(target_);
}

}  // namespace utilities::pObjectLibrary::amf::event
