/*
 * State type for Saltfin Gold that carries just the fields listed by IPGameState.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


#define TUMLET_MEMBERS_IPSaltfinGoldState(X)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

class IPSaltfinGoldState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    // The leading :: on the base makes lookup start at the global namespace, whatever namespaces
    // enclose the class.
    TUMLET_INTERFACE(IPSaltfinGoldState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPSaltfinGoldState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
