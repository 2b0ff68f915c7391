/*
 * Makes a reflected class out of the IPReedHopsState member list, with PGameState as its ordinary,
 * non-virtual base.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPReedHopsState.hpp"

#define TUMLET_MEMBERS_PReedHopsState(X) \
    TUMLET_MEMBERS_IPReedHopsState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

// The leading :: anchors each parent at the global namespace, so lookup cannot stop at a nested
// namespace with a similar name.
class PReedHopsState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPReedHopsState {
    TUMLET_RECORD(PReedHopsState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPReedHopsState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PReedHopsState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
