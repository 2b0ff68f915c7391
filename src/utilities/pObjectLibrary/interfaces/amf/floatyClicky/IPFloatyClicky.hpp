/*
 * Describes one floaty clicky: its identity and priority, the numbers for its odds and intervals,
 * its icon and path, and the flags that say when it is allowed.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::amf::object {
// This is the PIcon class of the amf::object namespace, not an interface type; naming it in a REF
// entry needs no more than this declaration.
class PIcon;
}

// Minimum and maximum are independent INT entries, and the list states no relation between them.
// Both path type and path side are text, while path speed is a whole number.
#define TUMLET_MEMBERS_IPFloatyClicky(X) \
    X(FIELD, INT, descriptorId, DescriptorId) \
    X(FIELD, INT, priority, Priority) \
    X(FIELD, INT, oddsBase, OddsBase) \
    X(FIELD, INT, oddsIncrement, OddsIncrement) \
    X(FIELD, INT, oddsMax, OddsMax) \
    X(FIELD, INT, oddsIntervalMin, OddsIntervalMin) \
    X(FIELD, INT, oddsIntervalMax, OddsIntervalMax) \
    X(FIELD, REF(::utilities::pObjectLibrary::amf::object::PIcon), icon, Icon) \
    X(FIELD, TEXT, pathType, PathType) \
    X(FIELD, TEXT, pathSide, PathSide) \
    X(FIELD, INT, pathSpeed, PathSpeed) \
    X(FIELD, BOOL, isAdServerDependent, IsAdServerDependent) \
    X(FIELD, BOOL, isAllowedWithAdBlocker, IsAllowedWithAdBlocker) \
    X(FIELD, BOOL, isAllowedIfOptedOut, IsAllowedIfOptedOut) \
    X(FIELD, BOOL, isAtClickCap, IsAtClickCap)

namespace utilities::pObjectLibrary::interfaces::amf::floatyClicky {

class IPFloatyClicky : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPFloatyClicky, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.floatyClicky", TUMLET_MEMBERS_IPFloatyClicky)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::floatyClicky
