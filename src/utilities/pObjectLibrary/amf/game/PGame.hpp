/*
 * Defines the game record as a specialised PView, so a game can be used wherever a view is
 * expected, with extra members taken from its interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PView.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGame.hpp"

#define TUMLET_MEMBERS_PGame(X) \
    TUMLET_MEMBERS_IPGame(X)

namespace utilities::pObjectLibrary::amf::game {

// Unlike PGameList, the direct base is PView, not PContainer.
class PGame : public ::utilities::pObjectLibrary::amf::object::model::container::PView, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGame {
    TUMLET_RECORD(PGame, ::utilities::pObjectLibrary::amf::object::model::container::PView, ::utilities::pObjectLibrary::interfaces::amf::game::IPGame, "com.pomarly.utilities.pObjectLibrary.amf.game", TUMLET_MEMBERS_PGame)
};

}  // namespace utilities::pObjectLibrary::amf::game
