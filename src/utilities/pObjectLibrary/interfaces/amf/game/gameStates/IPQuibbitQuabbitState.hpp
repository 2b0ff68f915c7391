/*
 * State type for Quibbit Quabbit, kept apart from Quibbit Pop though both list no fields.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


// An entry added here does not appear in the Quibbit Pop state, because each class has its own
// list.
#define TUMLET_MEMBERS_IPQuibbitQuabbitState(X)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

class IPQuibbitQuabbitState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    TUMLET_INTERFACE(IPQuibbitQuabbitState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPQuibbitQuabbitState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
