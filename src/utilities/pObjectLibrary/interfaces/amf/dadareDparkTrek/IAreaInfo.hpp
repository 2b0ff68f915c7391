/*
 * Describes an area by id, name and icon name, together with its levels and an integer unlock
 * value.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// levels has no element type, so the link to ILevelInfo is not enforced here. unlock is INT and
// not BOOL, so it can carry more than yes or no.
#define TUMLET_MEMBERS_IAreaInfo(X) \
    X(FIELD, TEXT, iconName, IconName) \
    X(FIELD, LIST, levels, Levels) \
    X(FIELD, TEXT, name, Name) \
    X(FIELD, INT, id, Id) \
    X(FIELD, INT, unlock, Unlock)

namespace utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek {

class IAreaInfo : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IAreaInfo, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.dadareDparkTrek", TUMLET_MEMBERS_IAreaInfo)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek
