/*
 * Defines a seedling decoration record on top of PModel, with its members taken from
 * IPSeedlingItem.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/PModel.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/decoration/IPSeedlingItem.hpp"

#define TUMLET_MEMBERS_PSeedlingItem(X) \
    TUMLET_MEMBERS_IPSeedlingItem(X)

namespace utilities::pObjectLibrary::amf::object::decoration {

// The class adds no behaviour: no growth or timing logic is written here, so any such rule has to
// be applied by the code that uses the record.
class PSeedlingItem : public ::utilities::pObjectLibrary::amf::object::PModel, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::decoration::IPSeedlingItem {
    TUMLET_RECORD(PSeedlingItem, ::utilities::pObjectLibrary::amf::object::PModel, ::utilities::pObjectLibrary::interfaces::amf::object::decoration::IPSeedlingItem, "com.pomarly.utilities.pObjectLibrary.amf.object.decoration", TUMLET_MEMBERS_PSeedlingItem)
};

}  // namespace utilities::pObjectLibrary::amf::object::decoration
