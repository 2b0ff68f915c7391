/*
 * Defines the pet wish record, a PContainer that takes its members from IPPetWish and adds none of
 * its own.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/petWishService/IPPetWish.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPPet.hpp"
#include "utilities/pObjectLibrary/interfaces/IPPetTip.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/petWishService/IPPetWishDescriptor.hpp"

// The list is expanded at the TUMLET_RECORD line below, not here, so the types it names must be
// declared by then; the interface includes above come first for that reason.
#define TUMLET_MEMBERS_PPetWish(X) \
    TUMLET_MEMBERS_IPPetWish(X)

namespace utilities::pObjectLibrary::amf::petWishService {

class PPetWish : public ::utilities::pObjectLibrary::amf::object::model::PContainer, public virtual ::utilities::pObjectLibrary::interfaces::amf::petWishService::IPPetWish {
    TUMLET_RECORD(PPetWish, ::utilities::pObjectLibrary::amf::object::model::PContainer, ::utilities::pObjectLibrary::interfaces::amf::petWishService::IPPetWish, "com.pomarly.utilities.pObjectLibrary.amf.petWishService", TUMLET_MEMBERS_PPetWish)
};

}  // namespace utilities::pObjectLibrary::amf::petWishService
