/*
 * Carries seven integers about play in a level, such as score, stars, moves and time, in one
 * IPObject interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// level and area are INT here, while IPUserLevel keeps level and area_id as TEXT; matching the two
// needs a conversion.
#define TUMLET_MEMBERS_IPSync(X) \
    X(FIELD, INT, viewId, ViewId) \
    X(FIELD, INT, time, Time) \
    X(FIELD, INT, stars, Stars) \
    X(FIELD, INT, score, Score) \
    X(FIELD, INT, moves, Moves) \
    X(FIELD, INT, level, Level) \
    X(FIELD, INT, area, Area)

namespace utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek {

class IPSync : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPSync, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.dadareDparkTrek", TUMLET_MEMBERS_IPSync)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek
