/*
 * Interface of a product reduced to an id and a type.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


#define TUMLET_MEMBERS_IPSimpleProduct(X) \
    X(FIELD, TEXT, id, Id) \
    X(FIELD, TEXT, type, Type)

namespace utilities::pObjectLibrary::interfaces::amf {

// Derives from IPObject, not from IPProduct, so it cannot stand in for a full product; there the
// matching field is called productType.
class IPSimpleProduct : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPSimpleProduct, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf", TUMLET_MEMBERS_IPSimpleProduct)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf
