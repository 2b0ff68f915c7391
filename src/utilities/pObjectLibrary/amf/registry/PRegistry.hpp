/*
 * Defines a record, based on PObject, whose members come from IPRegistry.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/registry/IPRegistry.hpp"

#define TUMLET_MEMBERS_PRegistry(X) \
    TUMLET_MEMBERS_IPRegistry(X)

namespace utilities::pObjectLibrary::amf::registry {

// This is a data record and is unrelated to the ClassRegistry singleton; it is itself one of the
// classes registered there.
class PRegistry : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::registry::IPRegistry {
    TUMLET_RECORD(PRegistry, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::registry::IPRegistry, "com.pomarly.utilities.pObjectLibrary.amf.registry", TUMLET_MEMBERS_PRegistry)
};

}  // namespace utilities::pObjectLibrary::amf::registry
