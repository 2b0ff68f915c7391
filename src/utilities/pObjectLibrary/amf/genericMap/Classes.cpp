/*
 * Registers this namespace's PRoomProduct class with the shared reflection registry when
 * registerClasses is called.
 */
#include "utilities/pObjectLibrary/amf/genericMap/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/genericMap/PRoomProduct.hpp"

namespace utilities::pObjectLibrary::amf::genericMap {

void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    // descriptor() is called on the class itself, so no PRoomProduct is created.
    registry.registerClass(PRoomProduct::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::genericMap
