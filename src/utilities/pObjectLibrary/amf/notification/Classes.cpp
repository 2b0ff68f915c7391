/*
 * Publishes the notification classes to the shared reflection registry in one call. Each class is
 * reached through its own static descriptor, whose class info is handed to the registry, so no
 * notification object is built.
 */
#include "utilities/pObjectLibrary/amf/notification/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/notification/PNotification.hpp"
#include "utilities/pObjectLibrary/amf/notification/PFriendNotification.hpp"
#include "utilities/pObjectLibrary/amf/notification/PMissionNotification.hpp"
#include "utilities/pObjectLibrary/amf/notification/PRezodidaNotification.hpp"
#include "utilities/pObjectLibrary/amf/notification/PMessageCenterNotification.hpp"
#include "utilities/pObjectLibrary/amf/notification/PPartyNotification.hpp"
#include "utilities/pObjectLibrary/amf/notification/PPartyRightNow.hpp"

namespace utilities::pObjectLibrary::amf::notification {

// The enclosing namespace keeps this function apart from the same-named ones for other packages.
void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    // The common base goes first, ahead of the five classes that derive from it.
    registry.registerClass(PNotification::descriptor().classInfo());
    registry.registerClass(PFriendNotification::descriptor().classInfo());
    registry.registerClass(PMissionNotification::descriptor().classInfo());
    registry.registerClass(PRezodidaNotification::descriptor().classInfo());
    registry.registerClass(PMessageCenterNotification::descriptor().classInfo());
    registry.registerClass(PPartyNotification::descriptor().classInfo());
    // This one derives from PObject directly, not from PNotification.
    registry.registerClass(PPartyRightNow::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::notification
