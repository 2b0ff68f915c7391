/*
 * Records a user's standing in one area: status and star as text, plus integer values for purchase
 * and friends.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// area_id is TEXT although IAreaInfo declares id as INT, so joining the two needs a conversion.
// Its second form, Area_id, keeps the underscore.
#define TUMLET_MEMBERS_IPUserArea(X) \
    X(FIELD, TEXT, status, Status) \
    X(FIELD, TEXT, star, Star) \
    X(FIELD, INT, purchaseToUnlock, PurchaseToUnlock) \
    X(FIELD, INT, friendsInArea, FriendsInArea) \
    X(FIELD, TEXT, area_id, Area_id)

namespace utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek {

class IPUserArea : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPUserArea, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.dadareDparkTrek", TUMLET_MEMBERS_IPUserArea)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek
