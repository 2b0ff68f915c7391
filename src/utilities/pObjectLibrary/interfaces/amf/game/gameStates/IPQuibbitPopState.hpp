/*
 * State type for Quibbit Pop that adds no listed fields to the common game state.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


#define TUMLET_MEMBERS_IPQuibbitPopState(X)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

// This type and the Quibbit Quabbit state are siblings under IPGameState; neither can stand in for
// the other.
class IPQuibbitPopState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    TUMLET_INTERFACE(IPQuibbitPopState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPQuibbitPopState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
