/*
 * Interface of a shop product, with its prices, adoption extras and free-form content.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor {
// Declared only, which suffices for the adoptionBox reference; include the full header to use the
// descriptor.
class IPItemDescriptor;
}

// The normal, sale, deluxe and deluxe sale prices are four separate numbers, and no rule here
// picks between them. id is TEXT, while the id of IPCategory is INT. content is ANY, so readers
// must check its type before use.
#define TUMLET_MEMBERS_IPProduct(X) \
    X(FIELD, TEXT, id, Id) \
    X(FIELD, TEXT, productType, ProductType) \
    X(FIELD, TEXT, miniDescription, MiniDescription) \
    X(FIELD, BOOL, isPreviewItem, IsPreviewItem) \
    X(FIELD, LIST, adoptionGifts, AdoptionGifts) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPItemDescriptor), adoptionBox, AdoptionBox) \
    X(FIELD, TEXT, currency, Currency) \
    X(FIELD, NUM, price, Price) \
    X(FIELD, NUM, salePrice, SalePrice) \
    X(FIELD, NUM, deluxePrice, DeluxePrice) \
    X(FIELD, NUM, deluxeSalePrice, DeluxeSalePrice) \
    X(FIELD, INT, tier, Tier) \
    X(FIELD, BOOL, catalog, Catalog) \
    X(FIELD, ANY, content, Content) \
    X(FIELD, TEXT, sku, Sku)

namespace utilities::pObjectLibrary::interfaces::amf {

class IPProduct : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPProduct, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf", TUMLET_MEMBERS_IPProduct)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf
