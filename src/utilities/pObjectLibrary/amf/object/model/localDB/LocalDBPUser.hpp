/*
 * Defines a user record whose general id and money properties are views onto its own userId and
 * zuzeRodi fields.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PUser.hpp"

// The PROP rows store nothing here; their accessors are written out below the class, and adding a
// row means adding those too.
#define TUMLET_MEMBERS_LocalDBPUser(X) \
    X(FIELD, INT, userId, UserId) \
    X(FIELD, INT, zuzeRodi, ZuzeRodi) \
    X(FIELD, INT, currentPetId, CurrentPetId) \
    X(PROP, INT, id, Id) \
    X(PROP, INT, money, Money)

namespace utilities::pObjectLibrary::amf::object::model::localDB {

class LocalDBPUser : public ::utilities::pObjectLibrary::amf::object::model::container::PUser {
    TUMLET_RECORD(LocalDBPUser, ::utilities::pObjectLibrary::amf::object::model::container::PUser, ::platform::reflect::NoInterface, "com.pomarly.utilities.pObjectLibrary.amf.object.model.localDB", TUMLET_MEMBERS_LocalDBPUser)
};

inline int32_t LocalDBPUser::getId() const { return userId_; }
inline void LocalDBPUser::setId(int32_t v) { userId_ = v; }
// Money lives in zuzeRodi_: setMoney(250) stores 250 there, and a direct change to that field
// shows up here at once.
inline int32_t LocalDBPUser::getMoney() const { return zuzeRodi_; }
inline void LocalDBPUser::setMoney(int32_t v) { zuzeRodi_ = v; }

}  // namespace utilities::pObjectLibrary::amf::object::model::localDB
