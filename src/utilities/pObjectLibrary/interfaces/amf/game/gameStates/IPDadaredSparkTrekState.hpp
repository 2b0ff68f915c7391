/*
 * State type for Dadared Spark Trek that takes its whole field set from IPGameState.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


// Fields placed in this list would belong to this state alone; ones that other games share belong
// in the IPGameState list.
#define TUMLET_MEMBERS_IPDadaredSparkTrekState(X)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

class IPDadaredSparkTrekState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    TUMLET_INTERFACE(IPDadaredSparkTrekState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPDadaredSparkTrekState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
