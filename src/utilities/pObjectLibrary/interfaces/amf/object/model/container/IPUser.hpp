/*
 * Represents a user as a container carrying identity, balances, scores and an avatar, and serves
 * as the base of IPNPC, which takes over all of these fields.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPContainer.hpp"

namespace utilities::pObjectLibrary::interfaces {
// The avatar type lives two namespaces above the model types, in interfaces itself, so it has to
// be declared there.
class IPIcon;
}

// recurring is an INT, not a BOOL, so callers should not assume it holds just 0 or 1.
#define TUMLET_MEMBERS_IPUser(X) \
    X(FIELD, INT, id, Id) \
    X(FIELD, INT, worldId, WorldId) \
    X(FIELD, TEXT, name, Name) \
    X(FIELD, TEXT, firstName, FirstName) \
    X(FIELD, INT, money, Money) \
    X(FIELD, INT, tier, Tier) \
    X(FIELD, INT, estorePoints, EstorePoints) \
    X(FIELD, INT, familyScore, FamilyScore) \
    X(FIELD, INT, petCareDailyBonus, PetCareDailyBonus) \
    X(FIELD, INT, recurring, Recurring) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::IPIcon), avatar, Avatar)

namespace utilities::pObjectLibrary::interfaces::amf::object::model::container {

class IPUser : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer {
    TUMLET_INTERFACE(IPUser, ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.model.container", TUMLET_MEMBERS_IPUser)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::model::container
