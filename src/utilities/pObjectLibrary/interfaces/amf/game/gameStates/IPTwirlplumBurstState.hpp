/*
 * State type for Twirlplum Burst with no listed data beyond the common game state.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


#define TUMLET_MEMBERS_IPTwirlplumBurstState(X)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

// An implementation has to supply whatever IPGameState leaves pure virtual, even though this
// interface lists nothing itself.
class IPTwirlplumBurstState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    TUMLET_INTERFACE(IPTwirlplumBurstState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPTwirlplumBurstState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
