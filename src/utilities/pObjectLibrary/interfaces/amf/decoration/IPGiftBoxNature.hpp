/*
 * Exposes one text, nature, on top of IPModelData.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPModelData.hpp"


// The entry is tagged FIELD_GET where IPColour uses FIELD; the tag is handed to the expanding
// macro, so changing it can change what gets declared.
#define TUMLET_MEMBERS_IPGiftBoxNature(X) \
    X(FIELD_GET, TEXT, nature, Nature)

namespace utilities::pObjectLibrary::interfaces::amf::decoration {

class IPGiftBoxNature : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPModelData {
    TUMLET_INTERFACE(IPGiftBoxNature, ::utilities::pObjectLibrary::interfaces::amf::IPModelData, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.decoration", TUMLET_MEMBERS_IPGiftBoxNature)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::decoration
