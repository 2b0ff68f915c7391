/*
 * Sets tile textures apart from other IPModelData by type, with nothing added to the inherited
 * members.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPModelData.hpp"


// With an empty list, the data a user can reach through this interface is what IPModelData offers.
#define TUMLET_MEMBERS_IPTileTexture(X)

namespace utilities::pObjectLibrary::interfaces::amf::decoration {

class IPTileTexture : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPModelData {
    TUMLET_INTERFACE(IPTileTexture, ::utilities::pObjectLibrary::interfaces::amf::IPModelData, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.decoration", TUMLET_MEMBERS_IPTileTexture)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::decoration
