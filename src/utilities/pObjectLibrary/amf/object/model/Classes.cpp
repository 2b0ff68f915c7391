/*
 * Adds the container, door, inventory item and medallion records to the shared class registry.
 */
#include "utilities/pObjectLibrary/amf/object/model/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PRoomDoor.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PInventoryItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PMedallion.hpp"

namespace utilities::pObjectLibrary::amf::object::model {

// PMedallion has its own line although it derives from PContainer, because each call passes the
// class info of one named class; a further subclass needs a line as well.
void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PContainer::descriptor().classInfo());
    registry.registerClass(PRoomDoor::descriptor().classInfo());
    registry.registerClass(PInventoryItem::descriptor().classInfo());
    registry.registerClass(PMedallion::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::object::model
