/*
 * Adds the adoption package's two record classes to the shared class registry.
 */
#include "utilities/pObjectLibrary/amf/adoption/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/adoption/PAccount.hpp"
#include "utilities/pObjectLibrary/amf/adoption/PAdoptionCenterState.hpp"

namespace utilities::pObjectLibrary::amf::adoption {

void registerClasses() {
    // Held by reference, so both registrations land in the one shared registry and not in a copy.
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PAccount::descriptor().classInfo());
    registry.registerClass(PAdoptionCenterState::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::adoption
