/*
 * Defines a PObject record whose members are taken whole from the IPUserArea interface's list.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/dadareDparkTrek/IPUserArea.hpp"

// The alias passes X through, so whatever is applied to this list is applied to each entry of the
// interface's list.
#define TUMLET_MEMBERS_PUserArea(X) \
    TUMLET_MEMBERS_IPUserArea(X)

namespace utilities::pObjectLibrary::amf::dadareDparkTrek {

class PUserArea : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek::IPUserArea {
    TUMLET_RECORD(PUserArea, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek::IPUserArea, "com.pomarly.utilities.pObjectLibrary.amf.dadareDparkTrek", TUMLET_MEMBERS_PUserArea)
};

}  // namespace utilities::pObjectLibrary::amf::dadareDparkTrek
