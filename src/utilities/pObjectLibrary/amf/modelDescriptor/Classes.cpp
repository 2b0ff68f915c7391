/*
 * Adds PPetDescriptor to the shared reflection registry when registerClasses is called, and does
 * nothing at load time.
 */
#include "utilities/pObjectLibrary/amf/modelDescriptor/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/modelDescriptor/PPetDescriptor.hpp"

namespace utilities::pObjectLibrary::amf::modelDescriptor {

void registerClasses() {
    // The reference matters: registration must reach the shared instance, not a local copy.
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PPetDescriptor::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::modelDescriptor
