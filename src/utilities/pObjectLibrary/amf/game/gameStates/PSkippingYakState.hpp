/*
 * Derives a reflected class from PGameState and IPSkippingYakState, drawing its own members from
 * the interface's list alone.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPSkippingYakState.hpp"

// Because the entries live with the interface, the two cannot drift apart; adding a field means
// editing the interface header, not this one.
#define TUMLET_MEMBERS_PSkippingYakState(X) \
    TUMLET_MEMBERS_IPSkippingYakState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

class PSkippingYakState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPSkippingYakState {
    TUMLET_RECORD(PSkippingYakState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPSkippingYakState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PSkippingYakState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
