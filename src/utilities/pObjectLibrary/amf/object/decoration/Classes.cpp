/*
 * Adds the decoration item records to the shared class registry, so that they can be found through
 * it as well as through their C++ types.
 */
#include "utilities/pObjectLibrary/amf/object/decoration/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PBuildableItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PChristmasTreeItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PJackOLanternItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PSaplingItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PSeedlingItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PStateItem.hpp"

namespace utilities::pObjectLibrary::amf::object::decoration {

// Other packages have a function of the same name, told apart only by namespace, so callers should
// qualify it. Registration is by explicit list: a new decoration class needs both its include
// above and a line here, since defining the record alone does not add it.
void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PBuildableItem::descriptor().classInfo());
    registry.registerClass(PChristmasTreeItem::descriptor().classInfo());
    registry.registerClass(PJackOLanternItem::descriptor().classInfo());
    registry.registerClass(PSaplingItem::descriptor().classInfo());
    registry.registerClass(PSeedlingItem::descriptor().classInfo());
    registry.registerClass(PStateItem::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::object::decoration
