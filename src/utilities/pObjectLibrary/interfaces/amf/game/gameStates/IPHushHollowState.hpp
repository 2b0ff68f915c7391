/*
 * State type for Hush Hollow, identical in listed fields to the common game state.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


#define TUMLET_MEMBERS_IPHushHollowState(X)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

// Public inheritance lets a shared_ptr to this type convert implicitly to one of IPGameState, with
// ownership still shared.
class IPHushHollowState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    TUMLET_INTERFACE(IPHushHollowState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPHushHollowState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
