/*
 * Defines a decorating property with the members listed by IPTileTexture and a constant dictionary
 * key.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/DecoratingProperty.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/IPTileTexture.hpp"

#define TUMLET_MEMBERS_PTileTexture(X) \
    TUMLET_MEMBERS_IPTileTexture(X)

namespace utilities::pObjectLibrary::amf::decoration {

class PTileTexture : public ::utilities::pObjectLibrary::amf::DecoratingProperty, public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::IPTileTexture {
    // The macro covers the record part; the key method is written by hand beneath it, so a class
    // copied from this one needs its literal changed as well.
    TUMLET_RECORD(PTileTexture, ::utilities::pObjectLibrary::amf::DecoratingProperty, ::utilities::pObjectLibrary::interfaces::amf::decoration::IPTileTexture, "com.pomarly.utilities.pObjectLibrary.amf.decoration", TUMLET_MEMBERS_PTileTexture)
    std::string getDictionaryKey() const { return "IPTileTexture"; }
};

}  // namespace utilities::pObjectLibrary::amf::decoration
