/*
 * Ties the IPBrambleRosterState member list to the PGameState base in one reflected class, with no
 * handwritten methods of its own.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPBrambleRosterState.hpp"

// A member that belongs to this class but not to the interface would be appended here, after the
// forwarded list.
#define TUMLET_MEMBERS_PBrambleRosterState(X) \
    TUMLET_MEMBERS_IPBrambleRosterState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

class PBrambleRosterState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPBrambleRosterState {
    TUMLET_RECORD(PBrambleRosterState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPBrambleRosterState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PBrambleRosterState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
