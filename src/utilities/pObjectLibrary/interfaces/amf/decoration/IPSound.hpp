/*
 * Couples the address of a sound with an action text in an IPModelData interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPModelData.hpp"


// IPInteractiveItem also has a TEXT member named action, so a class that implements both
// interfaces meets that name from two bases.
#define TUMLET_MEMBERS_IPSound(X) \
    X(FIELD, TEXT, soundURL, SoundURL) \
    X(FIELD, TEXT, action, Action)

namespace utilities::pObjectLibrary::interfaces::amf::decoration {

class IPSound : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPModelData {
    TUMLET_INTERFACE(IPSound, ::utilities::pObjectLibrary::interfaces::amf::IPModelData, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.decoration", TUMLET_MEMBERS_IPSound)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::decoration
