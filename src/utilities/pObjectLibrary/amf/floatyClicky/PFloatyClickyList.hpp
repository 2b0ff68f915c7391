/*
 * Defines the list counterpart of PFloatyClicky as a reflected PContainer, so container behaviour
 * is inherited and the macro adds what the interface lists.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/floatyClicky/IPFloatyClickyList.hpp"

#define TUMLET_MEMBERS_PFloatyClickyList(X) \
    TUMLET_MEMBERS_IPFloatyClickyList(X)

namespace utilities::pObjectLibrary::amf::floatyClicky {

// The element type is not fixed by this declaration: PContainer is a plain class here, not a
// template over PFloatyClicky.
class PFloatyClickyList : public ::utilities::pObjectLibrary::amf::object::model::PContainer, public virtual ::utilities::pObjectLibrary::interfaces::amf::floatyClicky::IPFloatyClickyList {
    TUMLET_RECORD(PFloatyClickyList, ::utilities::pObjectLibrary::amf::object::model::PContainer, ::utilities::pObjectLibrary::interfaces::amf::floatyClicky::IPFloatyClickyList, "com.pomarly.utilities.pObjectLibrary.amf.floatyClicky", TUMLET_MEMBERS_PFloatyClickyList)
};

}  // namespace utilities::pObjectLibrary::amf::floatyClicky
