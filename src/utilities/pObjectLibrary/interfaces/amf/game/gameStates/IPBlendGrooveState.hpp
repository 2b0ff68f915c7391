/*
 * Gives Blend Groove its own state type while listing no fields beyond those of IPGameState.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


// An empty list is valid here; a field for this game alone would be added as an X entry.
#define TUMLET_MEMBERS_IPBlendGrooveState(X)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

class IPBlendGrooveState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    TUMLET_INTERFACE(IPBlendGrooveState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPBlendGrooveState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
