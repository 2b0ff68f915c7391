/*
 * Declares the descriptor interface of a medallion on top of IPModelDescriptor, linking exchange
 * numbers to a pet descriptor, a list of gift descriptors and a box descriptor. The two referenced
 * classes live in different namespaces and are only forward-declared.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/staticData/modelDescriptor/IPModelDescriptor.hpp"

namespace utilities::pObjectLibrary::amf::staticData::modelDescriptor {
class PItemDescriptor;
}
namespace utilities::pObjectLibrary::amf::modelDescriptor {
class PPetDescriptor;
}

// The last row is marked GET where the others say FIELD. The kind is the first argument that X
// receives, so keep the difference when rows are moved or copied.
#define TUMLET_MEMBERS_IPMedallionDescriptor(X) \
    X(FIELD, INT, descriptorId, DescriptorId) \
    X(FIELD, INT, exchangeRatio, ExchangeRatio) \
    X(FIELD, INT, quantityNeeded, QuantityNeeded) \
    X(FIELD, REF(::utilities::pObjectLibrary::amf::modelDescriptor::PPetDescriptor), associatedPetDescriptor, AssociatedPetDescriptor) \
    X(FIELD, LIST, adoptionGiftDescriptors, AdoptionGiftDescriptors) \
    X(FIELD, REF(::utilities::pObjectLibrary::amf::staticData::modelDescriptor::PItemDescriptor), adoptionBoxDescriptor, AdoptionBoxDescriptor) \
    X(GET, BOOL, isWildMedallion, IsWildMedallion)

namespace utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor {

class IPMedallionDescriptor : public virtual ::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPModelDescriptor {
    TUMLET_INTERFACE(IPMedallionDescriptor, ::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPModelDescriptor, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.staticData.modelDescriptor", TUMLET_MEMBERS_IPMedallionDescriptor)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor
