/*
 * Describes a family score prize by id, score and item descriptor, next to IPFamilyScorePrize,
 * which refers to the item itself.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::amf::staticData::modelDescriptor {
class PItemDescriptor;
}

// These entries use FIELD_GET where IPFamilyScorePrize uses FIELD, so the two lists are not
// interchangeable. The prize here is a PItemDescriptor, not a PItem, and the score is text.
#define TUMLET_MEMBERS_IPFamilyScorePrizeDescriptor(X) \
    X(FIELD_GET, INT, id, Id) \
    X(FIELD_GET, TEXT, familyScore, FamilyScore) \
    X(FIELD_GET, REF(::utilities::pObjectLibrary::amf::staticData::modelDescriptor::PItemDescriptor), prize, Prize)

namespace utilities::pObjectLibrary::interfaces::amf::object {

class IPFamilyScorePrizeDescriptor : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPFamilyScorePrizeDescriptor, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object", TUMLET_MEMBERS_IPFamilyScorePrizeDescriptor)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object
