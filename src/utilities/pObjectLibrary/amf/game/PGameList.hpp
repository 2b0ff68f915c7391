/*
 * Defines a reflected container record for games, inheriting its storage behaviour from PContainer
 * and its added members from the interface list.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameList.hpp"

#define TUMLET_MEMBERS_PGameList(X) \
    TUMLET_MEMBERS_IPGameList(X)

namespace utilities::pObjectLibrary::amf::game {

// A PGameList is not itself a PView, so it cannot stand in for a PGame.
class PGameList : public ::utilities::pObjectLibrary::amf::object::model::PContainer, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameList {
    TUMLET_RECORD(PGameList, ::utilities::pObjectLibrary::amf::object::model::PContainer, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameList, "com.pomarly.utilities.pObjectLibrary.amf.game", TUMLET_MEMBERS_PGameList)
};

}  // namespace utilities::pObjectLibrary::amf::game
