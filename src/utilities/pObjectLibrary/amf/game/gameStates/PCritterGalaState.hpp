/*
 * Defines a reflected PGameState subclass that takes its member list straight from
 * IPCritterGalaState and has no handwritten code.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPCritterGalaState.hpp"

// Macros ignore namespaces, so the class name in the suffix is what keeps this list from colliding
// with those of sibling classes.
#define TUMLET_MEMBERS_PCritterGalaState(X) \
    TUMLET_MEMBERS_IPCritterGalaState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

class PCritterGalaState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPCritterGalaState {
    TUMLET_RECORD(PCritterGalaState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPCritterGalaState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PCritterGalaState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
