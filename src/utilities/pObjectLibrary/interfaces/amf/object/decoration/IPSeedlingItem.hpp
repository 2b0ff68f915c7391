/*
 * Holds the growth-related record of a seedling decoration as two integers, a status and an
 * accompanying data value.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPModel.hpp"


// data is a plain INT, not an ANY entry, so it cannot carry a structured value or a reference.
#define TUMLET_MEMBERS_IPSeedlingItem(X) \
    X(FIELD, INT, status, Status) \
    X(FIELD, INT, data, Data)

namespace utilities::pObjectLibrary::interfaces::amf::object::decoration {

class IPSeedlingItem : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPModel {
    TUMLET_INTERFACE(IPSeedlingItem, ::utilities::pObjectLibrary::interfaces::amf::object::IPModel, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.decoration", TUMLET_MEMBERS_IPSeedlingItem)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::decoration
