/*
 * Defines the game state record as a PViewState with its interface's members, and marks each new
 * instance as valid for database writing.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PViewState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

#define TUMLET_MEMBERS_PGameState(X) \
    TUMLET_MEMBERS_IPGameState(X)

namespace utilities::pObjectLibrary::amf::game {

// The flag is set in the constructor body, after bases and members are initialised, so true
// replaces any earlier default.
class PGameState : public ::utilities::pObjectLibrary::amf::PViewState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    TUMLET_RECORD(PGameState, ::utilities::pObjectLibrary::amf::PViewState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.amf.game", TUMLET_MEMBERS_PGameState)
    PGameState() { isValidForDBWrite_ = true; }
};

}  // namespace utilities::pObjectLibrary::amf::game
