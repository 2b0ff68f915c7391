/*
 * Describes one prize of the dial game: its item, group and slot numbers, its texts and sound, and
 * a reference to its icon.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::interfaces {
// This IPIcon sits in the interfaces namespace, one level above amf; declaring it inside amf would
// name a different class.
class IPIcon;
}

// slotNumber and itemId are separate INT members, so a slot position must not be used as an item
// id.
#define TUMLET_MEMBERS_IDialOfDelightPrize(X) \
    X(FIELD, TEXT, zuzerodi, Zuzerodi) \
    X(FIELD, TEXT, sound, Sound) \
    X(FIELD, TEXT, description, Description) \
    X(FIELD, INT, itemId, ItemId) \
    X(FIELD, INT, group, Group) \
    X(FIELD, INT, slotNumber, SlotNumber) \
    X(FIELD, TEXT, message, Message) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::IPIcon), prizeIcon, PrizeIcon)

namespace utilities::pObjectLibrary::interfaces::amf::delight {

class IDialOfDelightPrize : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IDialOfDelightPrize, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.delight", TUMLET_MEMBERS_IDialOfDelightPrize)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::delight
