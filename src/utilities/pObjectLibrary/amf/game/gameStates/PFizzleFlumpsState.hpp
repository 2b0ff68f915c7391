/*
 * Supplies a reflected PGameState subclass for IPFizzleFlumpsState, sharing the interface's member
 * list instead of keeping a second one.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPFizzleFlumpsState.hpp"

// Renaming or removing an entry in the interface's list changes this class too, including any code
// that uses the generated member.
#define TUMLET_MEMBERS_PFizzleFlumpsState(X) \
    TUMLET_MEMBERS_IPFizzleFlumpsState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

class PFizzleFlumpsState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPFizzleFlumpsState {
    TUMLET_RECORD(PFizzleFlumpsState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPFizzleFlumpsState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PFizzleFlumpsState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
