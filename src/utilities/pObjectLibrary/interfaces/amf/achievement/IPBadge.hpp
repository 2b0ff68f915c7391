/*
 * Extends IPAchievement with a text label, so a badge can be used wherever an achievement is
 * expected.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/achievement/IPAchievement.hpp"


// Lists the added member alone; name, description, isLocked and icon arrive through the base and
// must not be repeated here.
#define TUMLET_MEMBERS_IPBadge(X) \
    X(FIELD, TEXT, label, Label)

namespace utilities::pObjectLibrary::interfaces::amf::achievement {

class IPBadge : public virtual ::utilities::pObjectLibrary::interfaces::amf::achievement::IPAchievement {
    TUMLET_INTERFACE(IPBadge, ::utilities::pObjectLibrary::interfaces::amf::achievement::IPAchievement, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.achievement", TUMLET_MEMBERS_IPBadge)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::achievement
