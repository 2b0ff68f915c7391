/*
 * Ties a described, lockable feature to the product it belongs with, as a record interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::interfaces::amf {
// Declared rather than included, which keeps this header independent of the product header;
// callers that dereference product include that one themselves.
class IPProduct;
}

// Every line but the last needs its trailing backslash, or the list ends early.
#define TUMLET_MEMBERS_IPFeature(X) \
    X(FIELD, INT, id, Id) \
    X(FIELD, TEXT, description, Description) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::IPProduct), product, Product) \
    X(FIELD, BOOL, locked, Locked)

namespace utilities::pObjectLibrary::interfaces::amf::object {

class IPFeature : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPFeature, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object", TUMLET_MEMBERS_IPFeature)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object
