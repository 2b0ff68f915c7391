/*
 * Pairs PGameState with IPQuibbitQuabbitState in a reflected class whose only content is the
 * record macro and the list passed to it.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPQuibbitQuabbitState.hpp"

// This extra level of naming gives the class its own list, which can grow later without touching
// the interface or the record call.
#define TUMLET_MEMBERS_PQuibbitQuabbitState(X) \
    TUMLET_MEMBERS_IPQuibbitQuabbitState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

class PQuibbitQuabbitState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPQuibbitQuabbitState {
    TUMLET_RECORD(PQuibbitQuabbitState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPQuibbitQuabbitState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PQuibbitQuabbitState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
