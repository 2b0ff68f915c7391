/*
 * Distinguishes a Doodle Doves state from other game states by type, not by extra fields.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


#define TUMLET_MEMBERS_IPDoodleDovesState(X)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

class IPDoodleDovesState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    // The base passed to the macro is the same as the one in the class header; keep both in step.
    TUMLET_INTERFACE(IPDoodleDovesState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPDoodleDovesState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
