/*
 * Defines a position record with three coordinates, a stack order and a rotation state, for use as
 * container entry data.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntryData.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/containerEntryData/IPIsoPosition.hpp"

#define TUMLET_MEMBERS_PIsoPosition(X) \
    TUMLET_MEMBERS_IPIsoPosition(X)

namespace utilities::pObjectLibrary::amf::object::containerEntryData {

class PIsoPosition : public ::utilities::pObjectLibrary::amf::object::PContainerEntryData, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::containerEntryData::IPIsoPosition {
    TUMLET_RECORD(PIsoPosition, ::utilities::pObjectLibrary::amf::object::PContainerEntryData, ::utilities::pObjectLibrary::interfaces::amf::object::containerEntryData::IPIsoPosition, "com.pomarly.utilities.pObjectLibrary.amf.object.containerEntryData", TUMLET_MEMBERS_PIsoPosition)
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::containerEntryData::IPIsoPosition> clone() const;
};

// The copy is returned as the interface type but is a full PIsoPosition underneath. Cloning one at
// 2, 3, 0 with stack order 4 gives a separate object with those same values; base class values
// keep their defaults, and any new field has to be copied here too.
inline std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::containerEntryData::IPIsoPosition> PIsoPosition::clone() const {
    auto c = std::make_shared<PIsoPosition>();
    c->posX_ = posX_;
    c->posY_ = posY_;
    c->posZ_ = posZ_;
    c->stackOrder_ = stackOrder_;
    c->rotationState_ = rotationState_;
    return c;
}

}  // namespace utilities::pObjectLibrary::amf::object::containerEntryData
