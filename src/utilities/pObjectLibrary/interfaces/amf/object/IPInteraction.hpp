/*
 * Records an interaction as a list of ingredients, a purchase flag and one selected inventory
 * item.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::object::model {
class IPInventoryItem;
}

// The selection is typed as the interface IPInventoryItem, unlike IPMedallion, which refers to the
// class PInventoryItem. The ingredients entry is a plain LIST, so code that reads its elements has
// to establish their type itself.
#define TUMLET_MEMBERS_IPInteraction(X) \
    X(FIELD, LIST, ingredients, Ingredients) \
    X(FIELD, BOOL, purchase, Purchase) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::object::model::IPInventoryItem), selection, Selection)

namespace utilities::pObjectLibrary::interfaces::amf::object {

class IPInteraction : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPInteraction, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object", TUMLET_MEMBERS_IPInteraction)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object
