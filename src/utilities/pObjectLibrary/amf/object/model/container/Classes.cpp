/*
 * Puts the container record classes into the process's class registry. registerClasses() asks each
 * class for its static descriptor, takes the class info from it and hands that to the registry.
 */
#include "utilities/pObjectLibrary/amf/object/model/container/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PPetBuddy.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PMap.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PRoom.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PUser.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PPet.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PView.hpp"

namespace utilities::pObjectLibrary::amf::object::model::container {

// A new record in this namespace needs its header included above and a line here. PItem is
// registered ahead of PPetBuddy, which derives from it.
void registerClasses() {
    // The reference matters: plain auto would ask for a copy, and the calls below would not reach
    // the shared instance.
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PItem::descriptor().classInfo());
    registry.registerClass(PPetBuddy::descriptor().classInfo());
    registry.registerClass(PMap::descriptor().classInfo());
    registry.registerClass(PRoom::descriptor().classInfo());
    registry.registerClass(PUser::descriptor().classInfo());
    registry.registerClass(PPet::descriptor().classInfo());
    registry.registerClass(PView::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::object::model::container
