/*
 * Sets up a reflected PGameState subclass around IPQuibbitPopState, reusing that interface's list
 * as its complete set of own members.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPQuibbitPopState.hpp"

#define TUMLET_MEMBERS_PQuibbitPopState(X) \
    TUMLET_MEMBERS_IPQuibbitPopState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

class PQuibbitPopState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPQuibbitPopState {
    // The first argument must match the class name above, since the macro has no other way to
    // learn which class encloses it.
    TUMLET_RECORD(PQuibbitPopState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPQuibbitPopState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PQuibbitPopState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
