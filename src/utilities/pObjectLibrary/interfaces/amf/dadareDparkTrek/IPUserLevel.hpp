/*
 * Records a user's standing in one level, with a friend's name, id and pet class beside it, all
 * held as text.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// Numbers in these members must be parsed before they are compared or sorted: as text, "10" comes
// before "9". IPSync holds its own level as INT.
#define TUMLET_MEMBERS_IPUserLevel(X) \
    X(FIELD, TEXT, status, Status) \
    X(FIELD, TEXT, star, Star) \
    X(FIELD, TEXT, level, Level) \
    X(FIELD, TEXT, friendUserName, FriendUserName) \
    X(FIELD, TEXT, friendUserId, FriendUserId) \
    X(FIELD, TEXT, friendPetClassId, FriendPetClassId) \
    X(FIELD, TEXT, bonus, Bonus) \
    X(FIELD, TEXT, area_id, Area_id)

namespace utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek {

class IPUserLevel : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPUserLevel, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.dadareDparkTrek", TUMLET_MEMBERS_IPUserLevel)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek
