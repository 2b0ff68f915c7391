/*
 * Defines a decorating property with the members listed by IPWallpaper and a key of its own.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/DecoratingProperty.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/IPWallpaper.hpp"

#define TUMLET_MEMBERS_PWallpaper(X) \
    TUMLET_MEMBERS_IPWallpaper(X)

namespace utilities::pObjectLibrary::amf::decoration {

// It is a sibling of PFloor, not a variant of it: the two share only the base, and their keys,
// "IPWallpaper" and "IPFloor", stay distinct.
class PWallpaper : public ::utilities::pObjectLibrary::amf::DecoratingProperty, public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::IPWallpaper {
    TUMLET_RECORD(PWallpaper, ::utilities::pObjectLibrary::amf::DecoratingProperty, ::utilities::pObjectLibrary::interfaces::amf::decoration::IPWallpaper, "com.pomarly.utilities.pObjectLibrary.amf.decoration", TUMLET_MEMBERS_PWallpaper)
    std::string getDictionaryKey() const { return "IPWallpaper"; }
};

}  // namespace utilities::pObjectLibrary::amf::decoration
