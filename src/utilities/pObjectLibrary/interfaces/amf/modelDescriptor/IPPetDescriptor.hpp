/*
 * Describes a pet kind on top of IPModelDescriptor: ids that link it to a skeleton, environment
 * and species, texts for naming it, and a sku.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/staticData/modelDescriptor/IPModelDescriptor.hpp"


// colored is TEXT, not a flag, so it must not be tested as a boolean. adjustmentInterval is OBJ
// and names no class, so its real type has to be checked.
#define TUMLET_MEMBERS_IPPetDescriptor(X) \
    X(FIELD, INT, descriptorId, DescriptorId) \
    X(FIELD, INT, skeletonId, SkeletonId) \
    X(FIELD, INT, environmentId, EnvironmentId) \
    X(FIELD, TEXT, name, Name) \
    X(FIELD, TEXT, colored, Colored) \
    X(FIELD, INT, petSpeciesId, PetSpeciesId) \
    X(FIELD, TEXT, plural, Plural) \
    X(FIELD, TEXT, sku, Sku) \
    X(FIELD, OBJ, adjustmentInterval, AdjustmentInterval)

namespace utilities::pObjectLibrary::interfaces::amf::modelDescriptor {

class IPPetDescriptor : public virtual ::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPModelDescriptor {
    TUMLET_INTERFACE(IPPetDescriptor, ::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPModelDescriptor, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.modelDescriptor", TUMLET_MEMBERS_IPPetDescriptor)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::modelDescriptor
