/*
 * Registers the four modelDescriptor records with the shared class registry, passing on the class
 * info held by each one's static descriptor.
 */
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PModelDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PItemDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PMedallionDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PViewDescriptor.hpp"

namespace utilities::pObjectLibrary::amf::staticData::modelDescriptor {

// Each line names one class and nothing is discovered automatically here, so a descriptor class
// left out of this body is not registered by this call.
void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PModelDescriptor::descriptor().classInfo());
    registry.registerClass(PItemDescriptor::descriptor().classInfo());
    registry.registerClass(PMedallionDescriptor::descriptor().classInfo());
    registry.registerClass(PViewDescriptor::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::staticData::modelDescriptor
