/*
 * Rounds out PGameState with the members of IPZippyCometState in a reflected class made of one
 * record macro call.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPZippyCometState.hpp"

// The parameter X must be passed on to the inner list; the entries there are written as calls to
// it.
#define TUMLET_MEMBERS_PZippyCometState(X) \
    TUMLET_MEMBERS_IPZippyCometState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

class PZippyCometState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPZippyCometState {
    TUMLET_RECORD(PZippyCometState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPZippyCometState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PZippyCometState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
