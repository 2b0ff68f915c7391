/*
 * Holds the state of a dial game: the prizes, the spins, whether play is allowed, and the product
 * and SKUs linked to it.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::interfaces::amf {
class IPProduct;
}

// prizes and SKUs are lists without an element type, so IDialOfDelightPrize is not enforced as the
// content. allowedToPlay is INT, so compare it as a number. SKUs has the same spelling in both
// name forms.
#define TUMLET_MEMBERS_IDialOfDelightGameModel(X) \
    X(FIELD, LIST, SKUs, SKUs) \
    X(FIELD, INT, allowedToPlay, AllowedToPlay) \
    X(FIELD, LIST, prizes, Prizes) \
    X(FIELD, INT, spins, Spins) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::IPProduct), pProduct, PProduct)

namespace utilities::pObjectLibrary::interfaces::amf::delight {

class IDialOfDelightGameModel : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IDialOfDelightGameModel, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.delight", TUMLET_MEMBERS_IDialOfDelightGameModel)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::delight
