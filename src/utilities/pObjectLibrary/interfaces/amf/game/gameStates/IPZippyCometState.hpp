/*
 * State type for Zippy Comet, set apart by its class and not by fields.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


#define TUMLET_MEMBERS_IPZippyCometState(X)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

// A check for IPGameState also matches this type, so test for the specific state first when both
// are handled.
class IPZippyCometState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    TUMLET_INTERFACE(IPZippyCometState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPZippyCometState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
