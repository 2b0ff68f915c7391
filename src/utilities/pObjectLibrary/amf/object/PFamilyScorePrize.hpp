/*
 * Defines a reflected prize record that takes its whole member list from IPFamilyScorePrize and
 * declares nothing by hand.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPFamilyScorePrize.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PItem.hpp"

#define TUMLET_MEMBERS_PFamilyScorePrize(X) \
    TUMLET_MEMBERS_IPFamilyScorePrize(X)

namespace utilities::pObjectLibrary::amf::object {

// The base and the interface are named both here and in the TUMLET_RECORD arguments, so a change
// to either has to be made in both places.
class PFamilyScorePrize : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPFamilyScorePrize {
    TUMLET_RECORD(PFamilyScorePrize, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::object::IPFamilyScorePrize, "com.pomarly.utilities.pObjectLibrary.amf.object", TUMLET_MEMBERS_PFamilyScorePrize)
};

}  // namespace utilities::pObjectLibrary::amf::object
