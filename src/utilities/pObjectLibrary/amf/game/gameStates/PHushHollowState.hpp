/*
 * Declares the reflected class for IPHushHollowState as a PGameState subclass, with no members
 * listed outside the interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPHushHollowState.hpp"

#define TUMLET_MEMBERS_PHushHollowState(X) \
    TUMLET_MEMBERS_IPHushHollowState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

class PHushHollowState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPHushHollowState {
    // This call needs the list macro defined above and the complete base and interface types from
    // the includes, so keep that order.
    TUMLET_RECORD(PHushHollowState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPHushHollowState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PHushHollowState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
