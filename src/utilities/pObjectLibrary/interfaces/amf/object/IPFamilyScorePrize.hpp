/*
 * Couples a family score with the item given as its prize, as one record interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::amf::object::model::container {
// The forward declaration only names the type; code that touches members of the prize must include
// the header that defines PItem.
class PItem;
}

// familyScore is INT here but TEXT in IPFamilyScorePrizeDescriptor, so comparing the two needs a
// conversion.
#define TUMLET_MEMBERS_IPFamilyScorePrize(X) \
    X(FIELD, INT, familyScore, FamilyScore) \
    X(FIELD, REF(::utilities::pObjectLibrary::amf::object::model::container::PItem), prize, Prize)

namespace utilities::pObjectLibrary::interfaces::amf::object {

class IPFamilyScorePrize : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPFamilyScorePrize, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object", TUMLET_MEMBERS_IPFamilyScorePrize)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object
