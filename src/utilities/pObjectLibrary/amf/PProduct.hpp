/*
 * Declares a PObject record that takes its fields from the member list of IPProduct.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPProduct.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/staticData/modelDescriptor/IPItemDescriptor.hpp"

#define TUMLET_MEMBERS_PProduct(X) \
    TUMLET_MEMBERS_IPProduct(X)

namespace utilities::pObjectLibrary::amf {

class PProduct : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::IPProduct {
    // The member list is passed by name and not expanded here, so the macro itself chooses what X
    // does with each entry.
    TUMLET_RECORD(PProduct, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::IPProduct, "com.pomarly.utilities.pObjectLibrary.amf", TUMLET_MEMBERS_PProduct)
};

}  // namespace utilities::pObjectLibrary::amf
