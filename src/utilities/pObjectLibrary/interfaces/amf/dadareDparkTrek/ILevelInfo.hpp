/*
 * Describes one level as a flat record: its limits and score, its board and targets, its boosts,
 * and the texts and preview shown for it.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// totalDroperCount is the one GET entry among FIELD entries, so it is declared differently from
// its neighbours. Each entry spells its name twice, as in moves and Moves, and both must change
// together in a rename. The boosts and cashPrize are TEXT, so a number in them has to be parsed
// before use.
#define TUMLET_MEMBERS_ILevelInfo(X) \
    X(FIELD, INT, score, Score) \
    X(FIELD, TEXT, preview, Preview) \
    X(FIELD, TEXT, preGameBoosts, PreGameBoosts) \
    X(FIELD, INT, moves, Moves) \
    X(FIELD, TEXT, inGameBoosts, InGameBoosts) \
    X(FIELD, INT, id, Id) \
    X(FIELD, OBJ, featurePreview, FeaturePreview) \
    X(FIELD, INT, dropersFrequency, DropersFrequency) \
    X(FIELD, LIST, dropers, Dropers) \
    X(FIELD, TEXT, description, Description) \
    X(FIELD, TEXT, cashPrize, CashPrize) \
    X(FIELD, LIST, board, Board) \
    X(FIELD, LIST, atomDetails, AtomDetails) \
    X(GET, INT, totalDroperCount, TotalDroperCount) \
    X(FIELD, INT, time, Time) \
    X(FIELD, LIST, targets, Targets) \
    X(FIELD, INT, type, Type)

namespace utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek {

class ILevelInfo : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(ILevelInfo, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.dadareDparkTrek", TUMLET_MEMBERS_ILevelInfo)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek
