/*
 * Exposes the IPSaltfinGoldState members through a reflected PGameState subclass that carries no
 * logic of its own in this header.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPSaltfinGoldState.hpp"

#define TUMLET_MEMBERS_PSaltfinGoldState(X) \
    TUMLET_MEMBERS_IPSaltfinGoldState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

class PSaltfinGoldState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPSaltfinGoldState {
    // The package text is a separate argument from the class name, so a rename and a move each
    // touch a different part of this call.
    TUMLET_RECORD(PSaltfinGoldState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPSaltfinGoldState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PSaltfinGoldState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
