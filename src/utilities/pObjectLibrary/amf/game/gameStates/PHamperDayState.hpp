/*
 * Turns the IPHamperDayState member list into a reflected class that also inherits what PGameState
 * offers.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPHamperDayState.hpp"

// The trailing backslash joins the next line to this definition; without it the list would be
// empty and the forwarded call stray code.
#define TUMLET_MEMBERS_PHamperDayState(X) \
    TUMLET_MEMBERS_IPHamperDayState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

class PHamperDayState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPHamperDayState {
    TUMLET_RECORD(PHamperDayState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPHamperDayState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PHamperDayState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
