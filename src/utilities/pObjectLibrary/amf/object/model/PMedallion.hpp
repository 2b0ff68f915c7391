/*
 * Defines a medallion record that is itself a container, so it inherits the typed property lookup
 * of PContainer and adds the members of IPMedallion.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPMedallion.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PInventoryItem.hpp"

#define TUMLET_MEMBERS_PMedallion(X) \
    TUMLET_MEMBERS_IPMedallion(X)

namespace utilities::pObjectLibrary::amf::object::model {

// A new medallion starts with descriptorId_ at -1, not 0, and keeps that value until another id is
// assigned.
class PMedallion : public ::utilities::pObjectLibrary::amf::object::model::PContainer, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::IPMedallion {
    TUMLET_RECORD(PMedallion, ::utilities::pObjectLibrary::amf::object::model::PContainer, ::utilities::pObjectLibrary::interfaces::amf::object::model::IPMedallion, "com.pomarly.utilities.pObjectLibrary.amf.object.model", TUMLET_MEMBERS_PMedallion)
    PMedallion() { descriptorId_ = -1; }
};

}  // namespace utilities::pObjectLibrary::amf::object::model
