/*
 * Registers the promotionsHandler record, POverlay, with the shared class registry when
 * registerClasses() is called.
 */
#include "utilities/pObjectLibrary/amf/promotionsHandler/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/promotionsHandler/POverlay.hpp"

namespace utilities::pObjectLibrary::amf::promotionsHandler {

void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(POverlay::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::promotionsHandler
