/*
 * Defines an event record whose members come from its interface's list, plus a typed accessor that
 * presents the event's target as an IPConfig.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/event/PEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPConfigEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPConfig.hpp"

#define TUMLET_MEMBERS_PConfigEvent(X) \
    TUMLET_MEMBERS_IPConfigEvent(X)

namespace utilities::pObjectLibrary::amf::event {

class PConfigEvent : public ::utilities::pObjectLibrary::amf::event::PEvent, public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPConfigEvent {
    TUMLET_RECORD(PConfigEvent, ::utilities::pObjectLibrary::amf::event::PEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPConfigEvent, "com.pomarly.utilities.pObjectLibrary.amf.event", TUMLET_MEMBERS_PConfigEvent)
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::IPConfig> targetCasted() const;
};

// Casts target_ on each call and caches nothing, so the result follows the current target. The
// inline keyword lets this header definition appear in several translation units without a
// duplicate symbol.
inline std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::IPConfig> PConfigEvent::targetCasted() const {
    return ::platform::base::objectPointerCast<::utilities::pObjectLibrary::interfaces::amf::IPConfig>(target_);
}

}  // namespace utilities::pObjectLibrary::amf::event
