/*
 * Wraps a single unsigned integer as an IPModelData interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPModelData.hpp"


// UINT and not INT, so a value with its top bit set stays a large positive number and does not
// turn negative in comparisons or shifts.
#define TUMLET_MEMBERS_IPColour(X) \
    X(FIELD, UINT, value, Value)

namespace utilities::pObjectLibrary::interfaces::amf::decoration {

class IPColour : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPModelData {
    TUMLET_INTERFACE(IPColour, ::utilities::pObjectLibrary::interfaces::amf::IPModelData, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.decoration", TUMLET_MEMBERS_IPColour)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::decoration
