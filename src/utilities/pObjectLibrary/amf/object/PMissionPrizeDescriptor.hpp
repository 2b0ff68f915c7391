/*
 * Defines a mission prize record that has no interface behind it, so its complete member list is
 * written out here.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"

// The GET entry has no field of its own; its accessor is defined by hand below the class. Note
// that isHidden is TEXT while unlockMenu is BOOL.
#define TUMLET_MEMBERS_PMissionPrizeDescriptor(X) \
    X(FIELD, TEXT, id, Id) \
    X(FIELD, TEXT, prizeName, PrizeName) \
    X(FIELD, INT, prizeTypeId, PrizeTypeId) \
    X(FIELD, INT, value, Value) \
    X(FIELD, TEXT, isHidden, IsHidden) \
    X(FIELD, TEXT, iconURL, IconURL) \
    X(FIELD, BOOL, unlockMenu, UnlockMenu) \
    X(FIELD, TEXT, action, Action) \
    X(GET, TEXT, icon_url, Icon_url)

namespace utilities::pObjectLibrary::amf::object {

class PMissionPrizeDescriptor : public ::utilities::pObjectLibrary::amf::PObject {
    TUMLET_RECORD(PMissionPrizeDescriptor, ::utilities::pObjectLibrary::amf::PObject, ::platform::reflect::NoInterface, "com.pomarly.utilities.pObjectLibrary.amf.object", TUMLET_MEMBERS_PMissionPrizeDescriptor)
};

// Reads iconURL_, so both spellings of the icon address give the same value.
inline ::platform::reflect::Text PMissionPrizeDescriptor::getIcon_url() const { return iconURL_; }

}  // namespace utilities::pObjectLibrary::amf::object
