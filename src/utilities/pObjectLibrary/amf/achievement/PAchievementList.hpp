/*
 * Defines a record on PObject whose members come entirely from the list kept with the
 * IPAchievementList interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/achievement/IPAchievementList.hpp"

#define TUMLET_MEMBERS_PAchievementList(X) \
    TUMLET_MEMBERS_IPAchievementList(X)

namespace utilities::pObjectLibrary::amf::achievement {

class PAchievementList : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::achievement::IPAchievementList {
    // The package string follows the C++ namespace below its root, with dots for the double
    // colons, so moving the class means changing both.
    TUMLET_RECORD(PAchievementList, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::achievement::IPAchievementList, "com.pomarly.utilities.pObjectLibrary.amf.achievement", TUMLET_MEMBERS_PAchievementList)
};

}  // namespace utilities::pObjectLibrary::amf::achievement
