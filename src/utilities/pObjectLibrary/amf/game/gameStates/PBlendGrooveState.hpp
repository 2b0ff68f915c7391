/*
 * Declares a reflected subclass of PGameState whose own member list is exactly that of
 * IPBlendGrooveState, leaving the record macro as its whole body.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPBlendGrooveState.hpp"

// Forwards X unchanged, so a field added to the interface's list reaches this class with no edit
// in this header.
#define TUMLET_MEMBERS_PBlendGrooveState(X) \
    TUMLET_MEMBERS_IPBlendGrooveState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

class PBlendGrooveState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPBlendGrooveState {
    TUMLET_RECORD(PBlendGrooveState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPBlendGrooveState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PBlendGrooveState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
