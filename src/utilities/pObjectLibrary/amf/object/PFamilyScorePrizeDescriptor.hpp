/*
 * Defines a reflected descriptor record for a family score prize, with its members supplied by
 * IPFamilyScorePrizeDescriptor.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPFamilyScorePrizeDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PItemDescriptor.hpp"

#define TUMLET_MEMBERS_PFamilyScorePrizeDescriptor(X) \
    TUMLET_MEMBERS_IPFamilyScorePrizeDescriptor(X)

namespace utilities::pObjectLibrary::amf::object {

// This class and PFamilyScorePrize both derive directly from PObject and not from each other, so a
// member added to one interface list does not appear in the other record.
class PFamilyScorePrizeDescriptor : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPFamilyScorePrizeDescriptor {
    TUMLET_RECORD(PFamilyScorePrizeDescriptor, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::object::IPFamilyScorePrizeDescriptor, "com.pomarly.utilities.pObjectLibrary.amf.object", TUMLET_MEMBERS_PFamilyScorePrizeDescriptor)
};

}  // namespace utilities::pObjectLibrary::amf::object
