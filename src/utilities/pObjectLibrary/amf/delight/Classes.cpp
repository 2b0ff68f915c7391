/*
 * Feeds the reflection metadata of the two delight records into the shared ClassRegistry. Both
 * record headers are included because calling a static-style descriptor() needs the complete class
 * definition.
 */
#include "utilities/pObjectLibrary/amf/delight/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/delight/DialOfDelightGameModel.hpp"
#include "utilities/pObjectLibrary/amf/delight/DialOfDelightPrize.hpp"

namespace utilities::pObjectLibrary::amf::delight {

void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(DialOfDelightGameModel::descriptor().classInfo());
    registry.registerClass(DialOfDelightPrize::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::delight
