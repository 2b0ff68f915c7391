/*
 * Defines a reflected record built directly on PObject, with its members expanded from the
 * interface's list. It includes the concrete PIcon header, not just an interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/floatyClicky/IPFloatyClicky.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"

#define TUMLET_MEMBERS_PFloatyClicky(X) \
    TUMLET_MEMBERS_IPFloatyClicky(X)

namespace utilities::pObjectLibrary::amf::floatyClicky {

// This is a single entry; PFloatyClickyList is a separate class with a different base.
class PFloatyClicky : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::floatyClicky::IPFloatyClicky {
    TUMLET_RECORD(PFloatyClicky, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::floatyClicky::IPFloatyClicky, "com.pomarly.utilities.pObjectLibrary.amf.floatyClicky", TUMLET_MEMBERS_PFloatyClicky)
};

}  // namespace utilities::pObjectLibrary::amf::floatyClicky
