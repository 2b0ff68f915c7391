/*
 * Groups wish descriptors as a container, relying on the inherited contents list instead of
 * declaring one.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPContainer.hpp"


#define TUMLET_MEMBERS_IPPetWishDescriptorList(X)

namespace utilities::pObjectLibrary::interfaces::amf::petWishService {

// Unlike IPFeatureList, this type derives from IPContainer, so it also has properties and the
// lookup by type.
class IPPetWishDescriptorList : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer {
    TUMLET_INTERFACE(IPPetWishDescriptorList, ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.petWishService", TUMLET_MEMBERS_IPPetWishDescriptorList)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::petWishService
