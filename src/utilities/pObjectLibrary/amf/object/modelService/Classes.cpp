/*
 * Registers the modelService records, PNPC and PUserList, with the shared class registry.
 */
#include "utilities/pObjectLibrary/amf/object/modelService/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/object/modelService/PNPC.hpp"
#include "utilities/pObjectLibrary/amf/object/modelService/PUserList.hpp"

namespace utilities::pObjectLibrary::amf::object::modelService {

void registerClasses() {
    // Binds to the registry object itself; a copy would take the registrations and be dropped on
    // return.
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PNPC::descriptor().classInfo());
    registry.registerClass(PUserList::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::object::modelService
