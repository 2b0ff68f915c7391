/*
 * Adds PIsoItem, the one record class directly in this package, to the shared class registry.
 */
#include "utilities/pObjectLibrary/amf/decoration/isoItem/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/PIsoItem.hpp"

namespace utilities::pObjectLibrary::amf::decoration::isoItem {

// The interactiveItem subclasses are registered by their own package's function.
void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PIsoItem::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::decoration::isoItem
