/*
 * Gives Frost Dive a separate state type over the unchanged IPGameState field set.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


#define TUMLET_MEMBERS_IPFrostDiveState(X)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

class IPFrostDiveState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    // The first argument must match the class name, and the last must name the member list defined
    // above.
    TUMLET_INTERFACE(IPFrostDiveState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPFrostDiveState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
