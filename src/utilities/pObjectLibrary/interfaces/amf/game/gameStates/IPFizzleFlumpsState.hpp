/*
 * State type for Fizzle Flumps, described entirely by the entries of IPGameState.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


// The unused X parameter keeps the same call form as the filled lists, so entries can be added
// without touching the class.
#define TUMLET_MEMBERS_IPFizzleFlumpsState(X)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

class IPFizzleFlumpsState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    TUMLET_INTERFACE(IPFizzleFlumpsState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPFizzleFlumpsState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
