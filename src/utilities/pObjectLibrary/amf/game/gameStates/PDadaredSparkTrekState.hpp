/*
 * Builds a reflected class from PGameState and IPDadaredSparkTrekState, using the interface's
 * member list as its own without additions.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPDadaredSparkTrekState.hpp"

#define TUMLET_MEMBERS_PDadaredSparkTrekState(X) \
    TUMLET_MEMBERS_IPDadaredSparkTrekState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

class PDadaredSparkTrekState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPDadaredSparkTrekState {
    // The dotted string follows the enclosing C++ namespace under a com.pomarly prefix; it is
    // plain text, so moving the class does not update it.
    TUMLET_RECORD(PDadaredSparkTrekState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPDadaredSparkTrekState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PDadaredSparkTrekState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
