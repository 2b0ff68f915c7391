/*
 * Game state for Mint Moose that records, beside the common scores, the largest group reached for
 * each of seven colours.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"


// Light blue has an entry separate from blue, so the two are not merged. There is no overall
// maximum; a reader who wants one must compare the seven values.
#define TUMLET_MEMBERS_IPMintMooseState(X) \
    X(FIELD, INT, largestYellowGroup, LargestYellowGroup) \
    X(FIELD, INT, largestBlueGroup, LargestBlueGroup) \
    X(FIELD, INT, largestRedGroup, LargestRedGroup) \
    X(FIELD, INT, largestGreenGroup, LargestGreenGroup) \
    X(FIELD, INT, largestOrangeGroup, LargestOrangeGroup) \
    X(FIELD, INT, largestPurpleGroup, LargestPurpleGroup) \
    X(FIELD, INT, largestLightBlueGroup, LargestLightBlueGroup)

namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates {

class IPMintMooseState : public virtual ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState {
    TUMLET_INTERFACE(IPMintMooseState, ::utilities::pObjectLibrary::interfaces::amf::game::IPGameState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game.gameStates", TUMLET_MEMBERS_IPMintMooseState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game::gameStates
