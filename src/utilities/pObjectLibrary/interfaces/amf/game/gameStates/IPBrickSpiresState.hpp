/*
 * State type for Brick Spires, with score, level and result data all coming from IPGameState.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


#define TUMLET_MEMBERS_IPBrickSpiresState(X)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

class IPBrickSpiresState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    // The package string repeats the C++ namespace in dotted form, so the two should be changed
    // together.
    TUMLET_INTERFACE(IPBrickSpiresState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPBrickSpiresState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
