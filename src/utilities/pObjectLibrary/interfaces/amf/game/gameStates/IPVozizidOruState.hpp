/*
 * State type for Vozizid Oru that reuses the IPGameState fields as they are.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


// If this list gains entries, each line but the last needs a trailing backslash to stay in the
// macro.
#define TUMLET_MEMBERS_IPVozizidOruState(X)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

class IPVozizidOruState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    TUMLET_INTERFACE(IPVozizidOruState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPVozizidOruState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
