/*
 * Registers the two localDB records with the shared class registry, by way of their static
 * descriptors.
 */
#include "utilities/pObjectLibrary/amf/object/model/localDB/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/object/model/localDB/LocalDBPPet.hpp"
#include "utilities/pObjectLibrary/amf/object/model/localDB/LocalDBPUser.hpp"

namespace utilities::pObjectLibrary::amf::object::model::localDB {

// Other namespaces define a function of the same name, so a caller must qualify which one it
// means.
void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(LocalDBPPet::descriptor().classInfo());
    registry.registerClass(LocalDBPUser::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::object::model::localDB
