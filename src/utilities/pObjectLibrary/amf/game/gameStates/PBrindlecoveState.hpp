/*
 * Combines PGameState with the IPBrindlecoveState interface in a reflected class that adds nothing
 * beyond the interface's member list.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPBrindlecoveState.hpp"

#define TUMLET_MEMBERS_PBrindlecoveState(X) \
    TUMLET_MEMBERS_IPBrindlecoveState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

class PBrindlecoveState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPBrindlecoveState {
    // The base and interface named here repeat the inheritance list above; change both places
    // together, or the record will describe a different parent.
    TUMLET_RECORD(PBrindlecoveState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPBrindlecoveState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PBrindlecoveState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
