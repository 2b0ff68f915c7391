/*
 * Registers the PRegistry record with the shared class registry when registerClasses() is called.
 */
#include "utilities/pObjectLibrary/amf/registry/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/registry/PRegistry.hpp"

namespace utilities::pObjectLibrary::amf::registry {

void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PRegistry::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::registry
