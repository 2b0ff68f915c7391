/*
 * Pairs an integer kind with a list of contents in one IPObject interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// LIST carries no element type, so nothing here ties contents to IPAchievement; a reader of the
// list must check or know what it holds.
#define TUMLET_MEMBERS_IPAchievementList(X) \
    X(FIELD, INT, kind, Kind) \
    X(FIELD, LIST, contents, Contents)

namespace utilities::pObjectLibrary::interfaces::amf::achievement {

class IPAchievementList : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPAchievementList, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.achievement", TUMLET_MEMBERS_IPAchievementList)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::achievement
