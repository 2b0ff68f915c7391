/*
 * Gives IPDoodleDovesState a reflected class based on PGameState, with the record macro standing
 * in for a handwritten body.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPDoodleDovesState.hpp"

// X is supplied by whoever expands the list, which lets one set of entries serve different
// expansions without being written out twice.
#define TUMLET_MEMBERS_PDoodleDovesState(X) \
    TUMLET_MEMBERS_IPDoodleDovesState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

class PDoodleDovesState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPDoodleDovesState {
    TUMLET_RECORD(PDoodleDovesState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPDoodleDovesState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PDoodleDovesState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
