/*
 * Game state for Reed Hops that adds a list of badges to the common fields.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


// The element type of badges is not part of the entry, so a reader must establish it before using
// the elements.
#define TUMLET_MEMBERS_IPReedHopsState(X) \
    X(FIELD, LIST, badges, Badges)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

class IPReedHopsState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    TUMLET_INTERFACE(IPReedHopsState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPReedHopsState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
