/*
 * Defines the map record by joining the PContainer base with the members listed by IPMap; it adds
 * no members or logic of its own.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPMap.hpp"

// Macros ignore namespaces, so the class name in the suffix is what keeps this list apart from
// those of the other records.
#define TUMLET_MEMBERS_PMap(X) \
    TUMLET_MEMBERS_IPMap(X)

namespace utilities::pObjectLibrary::amf::object::model::container {

class PMap : public ::utilities::pObjectLibrary::amf::object::model::PContainer, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPMap {
    TUMLET_RECORD(PMap, ::utilities::pObjectLibrary::amf::object::model::PContainer, ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPMap, "com.pomarly.utilities.pObjectLibrary.amf.object.model.container", TUMLET_MEMBERS_PMap)
};

}  // namespace utilities::pObjectLibrary::amf::object::model::container
