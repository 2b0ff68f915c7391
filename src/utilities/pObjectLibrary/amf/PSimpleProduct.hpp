/*
 * Defines a record class on top of PObject whose members are exactly those listed by the
 * IPSimpleProduct interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPSimpleProduct.hpp"

// Members belong in the interface's list; this alias only gives TUMLET_RECORD a list named after
// the class.
#define TUMLET_MEMBERS_PSimpleProduct(X) \
    TUMLET_MEMBERS_IPSimpleProduct(X)

namespace utilities::pObjectLibrary::amf {

class PSimpleProduct : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::IPSimpleProduct {
    TUMLET_RECORD(PSimpleProduct, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::IPSimpleProduct, "com.pomarly.utilities.pObjectLibrary.amf", TUMLET_MEMBERS_PSimpleProduct)
};

}  // namespace utilities::pObjectLibrary::amf
