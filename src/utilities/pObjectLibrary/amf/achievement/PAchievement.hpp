/*
 * Defines the achievement record, a PObject with the members listed by IPAchievement, which PBadge
 * then extends.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/achievement/IPAchievement.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"

#define TUMLET_MEMBERS_PAchievement(X) \
    TUMLET_MEMBERS_IPAchievement(X)

namespace utilities::pObjectLibrary::amf::achievement {

class PAchievement : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::achievement::IPAchievement {
    // The member list is expanded at this point, so the types its members name must already be
    // declared by the includes above.
    TUMLET_RECORD(PAchievement, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::achievement::IPAchievement, "com.pomarly.utilities.pObjectLibrary.amf.achievement", TUMLET_MEMBERS_PAchievement)
};

}  // namespace utilities::pObjectLibrary::amf::achievement
