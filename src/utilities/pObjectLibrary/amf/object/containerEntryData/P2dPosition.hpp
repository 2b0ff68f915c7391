/*
 * Defines a two-coordinate position record that can be attached to a container entry as entry data
 * and duplicated with clone.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntryData.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/containerEntryData/IP2dPosition.hpp"

#define TUMLET_MEMBERS_P2dPosition(X) \
    TUMLET_MEMBERS_IP2dPosition(X)

namespace utilities::pObjectLibrary::amf::object::containerEntryData {

class P2dPosition : public ::utilities::pObjectLibrary::amf::object::PContainerEntryData, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::containerEntryData::IP2dPosition {
    TUMLET_RECORD(P2dPosition, ::utilities::pObjectLibrary::amf::object::PContainerEntryData, ::utilities::pObjectLibrary::interfaces::amf::object::containerEntryData::IP2dPosition, "com.pomarly.utilities.pObjectLibrary.amf.object.containerEntryData", TUMLET_MEMBERS_P2dPosition)
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::containerEntryData::IP2dPosition> clone() const;
};

// Builds a fresh record and copies the two coordinates one by one, so moving the copy leaves the
// original in place. Values held by the base classes are not carried over, and a new field must be
// added here to survive cloning.
inline std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::containerEntryData::IP2dPosition> P2dPosition::clone() const {
    auto c = std::make_shared<P2dPosition>();
    c->posX_ = posX_;
    c->posY_ = posY_;
    return c;
}

}  // namespace utilities::pObjectLibrary::amf::object::containerEntryData
