/*
 * Defines a reflected PObject record that takes its whole member set from the prize interface and
 * adds no handwritten methods of its own.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/delight/IDialOfDelightPrize.hpp"
#include "utilities/pObjectLibrary/interfaces/IPIcon.hpp"

// Members specific to this class, and not part of the interface, would be appended after the
// forwarded list.
#define TUMLET_MEMBERS_DialOfDelightPrize(X) \
    TUMLET_MEMBERS_IDialOfDelightPrize(X)

namespace utilities::pObjectLibrary::amf::delight {

class DialOfDelightPrize : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::delight::IDialOfDelightPrize {
    TUMLET_RECORD(DialOfDelightPrize, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::delight::IDialOfDelightPrize, "com.pomarly.utilities.pObjectLibrary.amf.delight", TUMLET_MEMBERS_DialOfDelightPrize)
};

}  // namespace utilities::pObjectLibrary::amf::delight
