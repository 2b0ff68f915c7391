/*
 * Gives access to a service object and a settings object through one record.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// OBJ names no class, unlike REF, so callers must know or test the actual type before using either
// object.
#define TUMLET_MEMBERS_IPRegistry(X) \
    X(FIELD, OBJ, service, Service) \
    X(FIELD, OBJ, settings, Settings)

namespace utilities::pObjectLibrary::interfaces::amf::registry {

class IPRegistry : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPRegistry, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.registry", TUMLET_MEMBERS_IPRegistry)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::registry
