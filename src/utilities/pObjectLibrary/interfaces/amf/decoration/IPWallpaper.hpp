/*
 * Defines a wallpaper type directly on IPObject, with no members of its own.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


#define TUMLET_MEMBERS_IPWallpaper(X)

namespace utilities::pObjectLibrary::interfaces::amf::decoration {

// Shares its base with IPFloor, but the two are siblings: a pointer to one does not convert to the
// other.
class IPWallpaper : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPWallpaper, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.decoration", TUMLET_MEMBERS_IPWallpaper)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::decoration
