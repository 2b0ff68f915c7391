/*
 * Defines a reflected icon record from the members of IPIcon, an interface that lives directly in
 * the interfaces namespace and not under amf::object like that of PAction or PFeature.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/IPIcon.hpp"

#define TUMLET_MEMBERS_PIcon(X) \
    TUMLET_MEMBERS_IPIcon(X)

namespace utilities::pObjectLibrary::amf::object {

class PIcon : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::IPIcon {
    TUMLET_RECORD(PIcon, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::IPIcon, "com.pomarly.utilities.pObjectLibrary.amf.object", TUMLET_MEMBERS_PIcon)
};

}  // namespace utilities::pObjectLibrary::amf::object
