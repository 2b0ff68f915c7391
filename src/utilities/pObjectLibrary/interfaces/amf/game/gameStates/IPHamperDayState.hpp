/*
 * State type for Hamper Day that lists no game-specific values of its own.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


#define TUMLET_MEMBERS_IPHamperDayState(X)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

// Score and level are reached through the IPGameState base, so changes to that interface affect
// this one as well.
class IPHamperDayState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    TUMLET_INTERFACE(IPHamperDayState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPHamperDayState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
