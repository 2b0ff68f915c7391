/*
 * Defines the descriptor list record, which takes its members from IPPetWishDescriptorList.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/petWishService/IPPetWishDescriptorList.hpp"

#define TUMLET_MEMBERS_PPetWishDescriptorList(X) \
    TUMLET_MEMBERS_IPPetWishDescriptorList(X)

namespace utilities::pObjectLibrary::amf::petWishService {

// Unlike PUserList and PMailList, this list derives from PContainer rather than PObject, and it
// declares no constructor here that creates an array.
class PPetWishDescriptorList : public ::utilities::pObjectLibrary::amf::object::model::PContainer, public virtual ::utilities::pObjectLibrary::interfaces::amf::petWishService::IPPetWishDescriptorList {
    TUMLET_RECORD(PPetWishDescriptorList, ::utilities::pObjectLibrary::amf::object::model::PContainer, ::utilities::pObjectLibrary::interfaces::amf::petWishService::IPPetWishDescriptorList, "com.pomarly.utilities.pObjectLibrary.amf.petWishService", TUMLET_MEMBERS_PPetWishDescriptorList)
};

}  // namespace utilities::pObjectLibrary::amf::petWishService
