/*
 * Declares a PObject record whose fields come entirely from the member list of IPCategory.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPCategory.hpp"

// X is forwarded unchanged, so a field added to TUMLET_MEMBERS_IPCategory reaches this record
// without an edit here.
#define TUMLET_MEMBERS_PCategory(X) \
    TUMLET_MEMBERS_IPCategory(X)

namespace utilities::pObjectLibrary::amf {

class PCategory : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::IPCategory {
    TUMLET_RECORD(PCategory, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::IPCategory, "com.pomarly.utilities.pObjectLibrary.amf", TUMLET_MEMBERS_PCategory)
};

}  // namespace utilities::pObjectLibrary::amf
