/*
 * Defines a record that extends PAchievement, rather than PObject directly, with the members
 * listed by IPBadge.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/achievement/PAchievement.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/achievement/IPBadge.hpp"

#define TUMLET_MEMBERS_PBadge(X) \
    TUMLET_MEMBERS_IPBadge(X)

namespace utilities::pObjectLibrary::amf::achievement {

class PBadge : public ::utilities::pObjectLibrary::amf::achievement::PAchievement, public virtual ::utilities::pObjectLibrary::interfaces::amf::achievement::IPBadge {
    // The second argument must name the same base as the class line above; PAchievement's own
    // member list is not repeated here.
    TUMLET_RECORD(PBadge, ::utilities::pObjectLibrary::amf::achievement::PAchievement, ::utilities::pObjectLibrary::interfaces::amf::achievement::IPBadge, "com.pomarly.utilities.pObjectLibrary.amf.achievement", TUMLET_MEMBERS_PBadge)
};

}  // namespace utilities::pObjectLibrary::amf::achievement
