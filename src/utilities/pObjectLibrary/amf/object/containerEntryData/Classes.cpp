/*
 * Adds the two position records to the shared class registry.
 */
#include "utilities/pObjectLibrary/amf/object/containerEntryData/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/object/containerEntryData/P2dPosition.hpp"
#include "utilities/pObjectLibrary/amf/object/containerEntryData/PIsoPosition.hpp"

namespace utilities::pObjectLibrary::amf::object::containerEntryData {

// Each record passes its class info through a static descriptor, so no position object is created
// here; a new position class needs its own line.
void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(P2dPosition::descriptor().classInfo());
    registry.registerClass(PIsoPosition::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::object::containerEntryData
