/*
 * Adds the five interactive item record classes to the shared class registry. They form one
 * family: PInteractiveItem is the root, PPetHolderItem and PFunctionItem derive from it, and
 * PItemHolderItem and PPetPathItem derive from PPetHolderItem.
 */
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PInteractiveItem.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PPetHolderItem.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PItemHolderItem.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PPetPathItem.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PFunctionItem.hpp"

namespace utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem {

void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    // The lines keep each parent ahead of its subclasses; a new class fits this order when placed
    // after its own base.
    registry.registerClass(PInteractiveItem::descriptor().classInfo());
    registry.registerClass(PPetHolderItem::descriptor().classInfo());
    registry.registerClass(PItemHolderItem::descriptor().classInfo());
    registry.registerClass(PPetPathItem::descriptor().classInfo());
    registry.registerClass(PFunctionItem::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem
