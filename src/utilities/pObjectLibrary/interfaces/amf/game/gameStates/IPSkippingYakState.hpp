/*
 * Game state for Skipping Yak that adds a distance to the common fields.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


// distance is an INT, so it holds whole units, and it is separate from score; neither is derived
// from the other here.
#define TUMLET_MEMBERS_IPSkippingYakState(X) \
    X(FIELD, INT, distance, Distance)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

class IPSkippingYakState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    TUMLET_INTERFACE(IPSkippingYakState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPSkippingYakState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
