/*
 * Interface of a pet tip: a text with an icon record.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::interfaces {
// A declaration is enough to name the type in the list below. Code that uses the icon's members
// has to include IPIcon.hpp itself.
class IPIcon;
}

#define TUMLET_MEMBERS_IPPetTip(X) \
    X(FIELD, TEXT, text, Text) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::IPIcon), icon, Icon)

namespace utilities::pObjectLibrary::interfaces {

class IPPetTip : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPPetTip, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces", TUMLET_MEMBERS_IPPetTip)
};

}  // namespace utilities::pObjectLibrary::interfaces
