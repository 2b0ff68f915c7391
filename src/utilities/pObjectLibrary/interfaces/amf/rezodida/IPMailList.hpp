/*
 * Declares an interface on IPObject with one list member, contents. Its row says only LIST and
 * names no element type, so nothing here ties the elements to IPMail.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


#define TUMLET_MEMBERS_IPMailList(X) \
    X(FIELD, LIST, contents, Contents)

namespace utilities::pObjectLibrary::interfaces::amf::rezodida {

class IPMailList : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPMailList, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.rezodida", TUMLET_MEMBERS_IPMailList)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::rezodida
