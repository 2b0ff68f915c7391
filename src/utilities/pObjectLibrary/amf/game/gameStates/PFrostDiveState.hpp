/*
 * Joins PGameState and IPFrostDiveState in one reflected class whose members are listed on the
 * interface side.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPFrostDiveState.hpp"

#define TUMLET_MEMBERS_PFrostDiveState(X) \
    TUMLET_MEMBERS_IPFrostDiveState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

// Both parents are public, so a pointer to this class converts implicitly to either the PGameState
// base or the interface.
class PFrostDiveState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPFrostDiveState {
    TUMLET_RECORD(PFrostDiveState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPFrostDiveState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PFrostDiveState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
