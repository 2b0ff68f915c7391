/*
 * Binds IPTwirlplumBurstState to PGameState through the record macro, so the class needs no
 * handwritten accessors or fields here.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPTwirlplumBurstState.hpp"

#define TUMLET_MEMBERS_PTwirlplumBurstState(X) \
    TUMLET_MEMBERS_IPTwirlplumBurstState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

// Virtual inheritance of the interface matters once a parent also derives from it: without it,
// conversions to the interface would become ambiguous.
class PTwirlplumBurstState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPTwirlplumBurstState {
    TUMLET_RECORD(PTwirlplumBurstState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPTwirlplumBurstState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PTwirlplumBurstState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
