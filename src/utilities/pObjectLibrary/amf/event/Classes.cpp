/*
 * Publishes the event family to the reflection system: one call fetches the shared ClassRegistry
 * and passes it the class info of PEvent and of the sixteen event classes built on it. Each class
 * supplies its own metadata through descriptor(), so this code holds no names or field lists. A
 * new event type needs both its include and a registration line here, because nothing in this
 * function discovers classes by itself.
 */
#include "utilities/pObjectLibrary/amf/event/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/event/PEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PBonusEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PConfigEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PContainerEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PInventoryItemUpdateEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PMissionEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PMissionPrizeAwardEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PMissionTaskCompleteEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PNotificationEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PPetEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PPetTipEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PPetWishEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PPetWishCompleteEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PSystemMessageEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PUserUpdateEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PViewLauncherEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PFriendEvent.hpp"

namespace utilities::pObjectLibrary::amf::event {

// The registry is bound by reference, so the entries go into the shared instance and not into a
// local copy that would vanish on return.
void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    // PEvent goes first, ahead of the classes that derive from it. Keep that order when adding
    // entries, so that a base is already registered when its subclasses arrive.
    registry.registerClass(PEvent::descriptor().classInfo());
    registry.registerClass(PBonusEvent::descriptor().classInfo());
    registry.registerClass(PConfigEvent::descriptor().classInfo());
    registry.registerClass(PContainerEvent::descriptor().classInfo());
    registry.registerClass(PInventoryItemUpdateEvent::descriptor().classInfo());
    registry.registerClass(PMissionEvent::descriptor().classInfo());
    registry.registerClass(PMissionPrizeAwardEvent::descriptor().classInfo());
    registry.registerClass(PMissionTaskCompleteEvent::descriptor().classInfo());
    registry.registerClass(PNotificationEvent::descriptor().classInfo());
    registry.registerClass(PPetEvent::descriptor().classInfo());
    registry.registerClass(PPetTipEvent::descriptor().classInfo());
    registry.registerClass(PPetWishEvent::descriptor().classInfo());
    registry.registerClass(PPetWishCompleteEvent::descriptor().classInfo());
    registry.registerClass(PSystemMessageEvent::descriptor().classInfo());
    registry.registerClass(PUserUpdateEvent::descriptor().classInfo());
    registry.registerClass(PViewLauncherEvent::descriptor().classInfo());
    registry.registerClass(PFriendEvent::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::event
