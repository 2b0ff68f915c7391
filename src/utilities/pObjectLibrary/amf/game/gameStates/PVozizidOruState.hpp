/*
 * Creates the reflected PGameState subclass that goes with IPVozizidOruState, taking the
 * interface's member list as it stands.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/gameStates/IPVozizidOruState.hpp"

#define TUMLET_MEMBERS_PVozizidOruState(X) \
    TUMLET_MEMBERS_IPVozizidOruState(X)

namespace utilities::pObjectLibrary::amf::game::gameStates {

class PVozizidOruState : public ::utilities::pObjectLibrary::amf::game::PGameState, public virtual ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPVozizidOruState {
    // Passing a wrong base here can still compile while the record disagrees with the real
    // inheritance, so check it against the class line.
    TUMLET_RECORD(PVozizidOruState, ::utilities::pObjectLibrary::amf::game::PGameState, ::utilities::pObjectLibrary::interfaces::amf::game::gameStates::IPVozizidOruState, "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates", TUMLET_MEMBERS_PVozizidOruState)
};

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
