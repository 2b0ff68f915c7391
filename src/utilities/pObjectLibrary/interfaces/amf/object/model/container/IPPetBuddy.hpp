/*
 * Extends an item with a flag for whether it can be equipped, keeping the item's ids and container
 * lists.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPItem.hpp"


// The capitalised name keeps its prefix, IsEquippable, so names built from it contain Is as well.
#define TUMLET_MEMBERS_IPPetBuddy(X) \
    X(FIELD, BOOL, isEquippable, IsEquippable)

namespace utilities::pObjectLibrary::interfaces::amf::object::model::container {

class IPPetBuddy : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPItem {
    TUMLET_INTERFACE(IPPetBuddy, ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPItem, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.model.container", TUMLET_MEMBERS_IPPetBuddy)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::model::container
