/*
 * Defines a PObject record whose members are taken from the list kept beside the IPUserLevel
 * interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/dadareDparkTrek/IPUserLevel.hpp"

#define TUMLET_MEMBERS_PUserLevel(X) \
    TUMLET_MEMBERS_IPUserLevel(X)

namespace utilities::pObjectLibrary::amf::dadareDparkTrek {

class PUserLevel : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek::IPUserLevel {
    // Base and interface are repeated from the class line, and both places must change together if
    // the record is given another parent.
    TUMLET_RECORD(PUserLevel, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek::IPUserLevel, "com.pomarly.utilities.pObjectLibrary.amf.dadareDparkTrek", TUMLET_MEMBERS_PUserLevel)
};

}  // namespace utilities::pObjectLibrary::amf::dadareDparkTrek
