/*
 * Declares an interface on IPObject that holds the numbers and texts of a session. The tag is
 * marked FIELD_XSET and the other rows FIELD, and id and token are TEXT while the user and world
 * ids are INT.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


#define TUMLET_MEMBERS_IPSession(X) \
    X(FIELD_XSET, INT, tag, Tag) \
    X(FIELD, INT, info, Info) \
    X(FIELD, INT, userId, UserId) \
    X(FIELD, INT, worldId, WorldId) \
    X(FIELD, TEXT, kind, Kind) \
    X(FIELD, TEXT, token, Token) \
    X(FIELD, TEXT, id, Id)

namespace utilities::pObjectLibrary::interfaces::amf::transportHttpService {

class IPSession : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPSession, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.transportHttpService", TUMLET_MEMBERS_IPSession)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::transportHttpService
