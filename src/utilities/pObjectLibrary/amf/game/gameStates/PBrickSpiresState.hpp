/*
 * Provides the class form of IPBrickSpiresState on top of PGameState, with its body produced
 * entirely by the record macro.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPBrickSpiresState.hpp"

#define TUMLET_MEMBERS_PBrickSpiresState(X) \
    TUMLET_MEMBERS_IPBrickSpiresState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

// The interface is a virtual base, so if it is reached by several inheritance paths the object
// still holds one copy of it.
class PBrickSpiresState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPBrickSpiresState {
    TUMLET_RECORD(PBrickSpiresState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPBrickSpiresState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PBrickSpiresState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
