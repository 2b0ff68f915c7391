/*
 * Marks a game state as belonging to Brindlecove and lists no fields of its own.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


// TUMLET_INTERFACE takes this macro by name, so it has to stay defined even with nothing in it.
#define TUMLET_MEMBERS_IPBrindlecoveState(X)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

class IPBrindlecoveState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    TUMLET_INTERFACE(IPBrindlecoveState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPBrindlecoveState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
