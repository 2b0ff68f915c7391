/*
 * State type for Bramble Roster that relies wholly on the fields listed by IPGameState.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


#define TUMLET_MEMBERS_IPBrambleRosterState(X)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

// The virtual base lets an implementation also derive from a shared IPGameState implementation
// without getting two copies of that base.
class IPBrambleRosterState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    TUMLET_INTERFACE(IPBrambleRosterState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPBrambleRosterState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
