/*
 * Implements the record for IPMintMooseState by extending PGameState and handing the interface's
 * member list to the record macro.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPMintMooseState.hpp"

// Keep class-specific entries out of the interface's list, because whatever is put there also
// lands in this class.
#define TUMLET_MEMBERS_PMintMooseState(X) \
    TUMLET_MEMBERS_IPMintMooseState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

class PMintMooseState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPMintMooseState {
    TUMLET_RECORD(PMintMooseState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPMintMooseState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PMintMooseState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
