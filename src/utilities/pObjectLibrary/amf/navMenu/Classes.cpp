/*
 * Enters PNavMenuItem into the shared reflection registry when registerClasses is called.
 */
#include "utilities/pObjectLibrary/amf/navMenu/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/navMenu/PNavMenuItem.hpp"

namespace utilities::pObjectLibrary::amf::navMenu {

void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    // A further class in this namespace needs its own call here as well as its include.
    registry.registerClass(PNavMenuItem::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::navMenu
