/*
 * Describes a kind of pet wish by its action, target, required level and lifetime, apart from the
 * IPPetWish that refers to it.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPContainer.hpp"


// target is ANY, so its type must be checked before use. ttl is an INT with no unit stated in the
// list.
#define TUMLET_MEMBERS_IPPetWishDescriptor(X) \
    X(FIELD, INT, ttl, Ttl) \
    X(FIELD, ANY, target, Target) \
    X(FIELD, BOOL, isDefault, IsDefault) \
    X(FIELD, INT, requiredLevel, RequiredLevel) \
    X(FIELD, INT, id, Id) \
    X(FIELD, TEXT, actionName, ActionName)

namespace utilities::pObjectLibrary::interfaces::amf::petWishService {

class IPPetWishDescriptor : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer {
    TUMLET_INTERFACE(IPPetWishDescriptor, ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.petWishService", TUMLET_MEMBERS_IPPetWishDescriptor)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::petWishService
