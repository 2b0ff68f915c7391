/*
 * Defines an event record for container targets: the macro supplies the members, and a handwritten
 * accessor narrows the target to IPContainer so callers need no cast of their own.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/event/PEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPContainerEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPContainer.hpp"

#define TUMLET_MEMBERS_PContainerEvent(X) \
    TUMLET_MEMBERS_IPContainerEvent(X)

namespace utilities::pObjectLibrary::amf::event {

class PContainerEvent : public ::utilities::pObjectLibrary::amf::event::PEvent, public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPContainerEvent {
    TUMLET_RECORD(PContainerEvent, ::utilities::pObjectLibrary::amf::event::PEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPContainerEvent, "com.pomarly.utilities.pObjectLibrary.amf.event", TUMLET_MEMBERS_PContainerEvent)
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer> targetCasted() const;
};

// The cast goes to the interface, not to the concrete PContainer, so other implementations of
// IPContainer qualify as well. The event itself is left unchanged, as the const qualifier
// requires.
inline std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer> PContainerEvent::targetCasted() const {
    return ::platform::base::objectPointerCast<::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer>(target_);
}

}  // namespace utilities::pObjectLibrary::amf::event
