/*
 * Root of the record interfaces, giving each an owner.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"


// The owner is itself an IPObject, so records can form chains.
#define TUMLET_MEMBERS_IPObject(X) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::IPObject), owner, Owner)

namespace utilities::pObjectLibrary::interfaces::amf {

class IPObject : public virtual ::platform::reflect::Reflectable {
    TUMLET_ROOT_INTERFACE(IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf", TUMLET_MEMBERS_IPObject)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf
