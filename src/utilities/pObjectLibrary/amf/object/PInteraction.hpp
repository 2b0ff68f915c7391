/*
 * Defines a reflected interaction record whose members all come from IPInteraction, forwarded
 * without additions.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPInteraction.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPInventoryItem.hpp"

// The list is only a macro, so types named in it are looked up where TUMLET_RECORD expands it, and
// their headers must be included before that point.
#define TUMLET_MEMBERS_PInteraction(X) \
    TUMLET_MEMBERS_IPInteraction(X)

namespace utilities::pObjectLibrary::amf::object {

class PInteraction : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPInteraction {
    TUMLET_RECORD(PInteraction, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::object::IPInteraction, "com.pomarly.utilities.pObjectLibrary.amf.object", TUMLET_MEMBERS_PInteraction)
};

}  // namespace utilities::pObjectLibrary::amf::object
