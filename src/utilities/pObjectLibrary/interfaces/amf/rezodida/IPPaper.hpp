/*
 * Declares an interface on IPObject that pairs an icon with a description text. IPIcon is only
 * forward-declared, which is enough to refer to it; code that uses the icon's own members must
 * include its header.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::interfaces {
class IPIcon;
}

#define TUMLET_MEMBERS_IPPaper(X) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::IPIcon), icon, Icon) \
    X(FIELD, TEXT, description, Description)

namespace utilities::pObjectLibrary::interfaces::amf::rezodida {

class IPPaper : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPPaper, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.rezodida", TUMLET_MEMBERS_IPPaper)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::rezodida
