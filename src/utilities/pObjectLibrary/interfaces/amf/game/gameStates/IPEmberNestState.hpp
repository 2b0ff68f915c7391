/*
 * State type for Ember Nest that extends the common game state with no listed fields.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


#define TUMLET_MEMBERS_IPEmberNestState(X)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

// As the base is virtual, the most derived class constructs the IPGameState part, not the classes
// in between.
class IPEmberNestState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    TUMLET_INTERFACE(IPEmberNestState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPEmberNestState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
