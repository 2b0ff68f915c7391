/*
 * Defines a pet record with its own columns of data, and maps the general id, descriptorId and
 * name properties onto them. The accessors at the end hold that mapping.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PPet.hpp"

// FIELD and FIELD_SET entries have storage, such as petId_, while PROP entries get the
// hand-written accessors below. A new PROP needs matching accessor definitions.
#define TUMLET_MEMBERS_LocalDBPPet(X) \
    X(FIELD_SET, INT, userId, UserId) \
    X(FIELD_SET, INT, petId, PetId) \
    X(FIELD_SET, INT, petClassId, PetClassId) \
    X(FIELD, INT, skeletonId, SkeletonId) \
    X(FIELD_SET, TEXT, petName, PetName) \
    X(PROP, INT, id, Id) \
    X(PROP, INT, descriptorId, DescriptorId) \
    X(PROP, TEXT, name, Name)

namespace utilities::pObjectLibrary::amf::object::model::localDB {

class LocalDBPPet : public ::utilities::pObjectLibrary::amf::object::model::container::PPet {
    TUMLET_RECORD(LocalDBPPet, ::utilities::pObjectLibrary::amf::object::model::container::PPet, ::platform::reflect::NoInterface, "com.pomarly.utilities.pObjectLibrary.amf.object.model.localDB", TUMLET_MEMBERS_LocalDBPPet)
};

// After setId(7), petId_ is 7 and getId() returns 7; no second copy is kept.
inline int32_t LocalDBPPet::getId() const { return petId_; }
inline void LocalDBPPet::setId(int32_t v) { petId_ = v; }
inline int32_t LocalDBPPet::getDescriptorId() const { return petClassId_; }
inline void LocalDBPPet::setDescriptorId(int32_t v) { petClassId_ = v; }
// Returns a reference into this object, so a caller that needs the old name after setName() must
// copy it.
inline const ::platform::reflect::Text& LocalDBPPet::getName() const { return petName_; }
inline void LocalDBPPet::setName(::platform::reflect::Text v) { petName_ = std::move(v); }

}  // namespace utilities::pObjectLibrary::amf::object::model::localDB
