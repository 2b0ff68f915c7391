/*
 * Represents a pet's wish as a container that connects the pet, the descriptor of what is wished
 * for and the tips to show.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPContainer.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::object::model::container {
class IPPet;
}
namespace utilities::pObjectLibrary::interfaces {
class IPPetTip;
}
namespace utilities::pObjectLibrary::interfaces::amf::petWishService {
// Declared ahead because the list below refers to it; reading the descriptor's fields requires
// IPPetWishDescriptor.hpp.
class IPPetWishDescriptor;
}

// tip and inactivePetTip share the type IPPetTip, so swapping them compiles without complaint. The
// descriptor is present both as a reference and as descriptorId, and the two have to be kept in
// step when either changes.
#define TUMLET_MEMBERS_IPPetWish(X) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPPet), pet, Pet) \
    X(FIELD, INT, id, Id) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::IPPetTip), tip, Tip) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::petWishService::IPPetWishDescriptor), descriptor, Descriptor) \
    X(FIELD, INT, descriptorId, DescriptorId) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::IPPetTip), inactivePetTip, InactivePetTip)

namespace utilities::pObjectLibrary::interfaces::amf::petWishService {

class IPPetWish : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer {
    TUMLET_INTERFACE(IPPetWish, ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.petWishService", TUMLET_MEMBERS_IPPetWish)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::petWishService
