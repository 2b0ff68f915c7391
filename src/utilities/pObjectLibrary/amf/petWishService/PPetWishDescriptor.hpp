/*
 * Defines the wish descriptor record, a PContainer whose members come from IPPetWishDescriptor.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/petWishService/IPPetWishDescriptor.hpp"

#define TUMLET_MEMBERS_PPetWishDescriptor(X) \
    TUMLET_MEMBERS_IPPetWishDescriptor(X)

namespace utilities::pObjectLibrary::amf::petWishService {

// PPetWish and this class are siblings under PContainer, with no inheritance between them, so
// neither can be cast to the other.
class PPetWishDescriptor : public ::utilities::pObjectLibrary::amf::object::model::PContainer, public virtual ::utilities::pObjectLibrary::interfaces::amf::petWishService::IPPetWishDescriptor {
    TUMLET_RECORD(PPetWishDescriptor, ::utilities::pObjectLibrary::amf::object::model::PContainer, ::utilities::pObjectLibrary::interfaces::amf::petWishService::IPPetWishDescriptor, "com.pomarly.utilities.pObjectLibrary.amf.petWishService", TUMLET_MEMBERS_PPetWishDescriptor)
};

}  // namespace utilities::pObjectLibrary::amf::petWishService
