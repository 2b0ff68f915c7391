/*
 * Enters PMessage in the shared class registry, but only when registerClasses is called.
 */
#include "utilities/pObjectLibrary/amf/todaysAnnoucement/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/todaysAnnoucement/PMessage.hpp"

namespace utilities::pObjectLibrary::amf::todaysAnnoucement {

void registerClasses() {
    // The reference matters: plain auto would ask for a copy of the registry.
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PMessage::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::todaysAnnoucement
