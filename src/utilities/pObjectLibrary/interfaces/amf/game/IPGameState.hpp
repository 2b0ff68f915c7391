/*
 * Common state of a game on top of IPViewState: scores, level, result and flags. The interfaces in
 * gameStates derive from it, so an entry added here reaches them too.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPViewState.hpp"

namespace utilities::pObjectLibrary::interfaces::amf {
class IPObject;
}

// isBestScore is an entry of its own, not computed here from score and bestScore. zuzeRodiRatio is
// the one NUM entry; levelData is typed as plain IPObject, so specific level data needs a cast.
#define TUMLET_MEMBERS_IPGameState(X) \
    X(FIELD, INT, score, Score) \
    X(FIELD, INT, bestScore, BestScore) \
    X(FIELD, BOOL, isBestScore, IsBestScore) \
    X(FIELD, INT, level, Level) \
    X(FIELD, NUM, zuzeRodiRatio, ZuzeRodiRatio) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::IPObject), levelData, LevelData) \
    X(FIELD, INT, zuzeRodi, ZuzeRodi) \
    X(FIELD, INT, zuzeRodiBonus, ZuzeRodiBonus) \
    X(FIELD, INT, resultFlag, ResultFlag) \
    X(FIELD, INT, gameType, GameType) \
    X(FIELD, BOOL, isCE, IsCE) \
    X(FIELD, BOOL, isValidForDBWrite, IsValidForDBWrite)

namespace utilities::pObjectLibrary::interfaces::amf::game {

class IPGameState : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPViewState {
    TUMLET_INTERFACE(IPGameState, ::utilities::pObjectLibrary::interfaces::amf::IPViewState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game", TUMLET_MEMBERS_IPGameState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game
