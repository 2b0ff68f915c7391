/*
 * Layers the IPEmberNestState members over PGameState in a reflected class that contains a single
 * macro call and nothing else.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPEmberNestState.hpp"

#define TUMLET_MEMBERS_PEmberNestState(X) \
    TUMLET_MEMBERS_IPEmberNestState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

class PEmberNestState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPEmberNestState {
    // The last argument is the macro's name, not an expansion, so the record macro can apply the
    // list itself.
    TUMLET_RECORD(PEmberNestState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPEmberNestState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PEmberNestState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
