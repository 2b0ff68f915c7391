/*
 * Describes an achievement by its texts, a lock flag and an icon reference, and serves as the base
 * that IPBadge extends.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::amf::object {
// PIcon is a class under amf::object, outside the interfaces namespace, so the icon member is tied
// to that class and not to an interface.
class PIcon;
}

#define TUMLET_MEMBERS_IPAchievement(X) \
    X(FIELD, TEXT, name, Name) \
    X(FIELD, TEXT, description, Description) \
    X(FIELD, BOOL, isLocked, IsLocked) \
    X(FIELD, REF(::utilities::pObjectLibrary::amf::object::PIcon), icon, Icon)

namespace utilities::pObjectLibrary::interfaces::amf::achievement {

class IPAchievement : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPAchievement, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.achievement", TUMLET_MEMBERS_IPAchievement)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::achievement
