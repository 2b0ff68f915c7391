/*
 * State type for Critter Gala, which lists nothing beyond the common game state.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


#define TUMLET_MEMBERS_IPCritterGalaState(X)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

// Code that handles any IPGameState accepts this type too, and a dynamic cast can single it out
// when needed.
class IPCritterGalaState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    TUMLET_INTERFACE(IPCritterGalaState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPCritterGalaState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
