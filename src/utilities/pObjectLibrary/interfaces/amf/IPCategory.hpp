/*
 * Interface of a product category, which can hold further categories and products.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// LIST names no element type, so the compiler will not catch a wrong element in subCategories or
// products; readers have to check what they take out.
#define TUMLET_MEMBERS_IPCategory(X) \
    X(FIELD, INT, id, Id) \
    X(FIELD, TEXT, name, Name) \
    X(FIELD, LIST, subCategories, SubCategories) \
    X(FIELD, INT, productTotalPage, ProductTotalPage) \
    X(FIELD, TEXT, skin, Skin) \
    X(FIELD, LIST, products, Products)

namespace utilities::pObjectLibrary::interfaces::amf {

class IPCategory : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPCategory, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf", TUMLET_MEMBERS_IPCategory)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf
