/*
 * Defines a reflected action record that joins the IPAction interface to the common PObject base
 * and adds one field of its own to the members the interface lists.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPAction.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"
#include "utilities/pObjectLibrary/amf/PProduct.hpp"

// The added field refers to the concrete PProduct record, not to a product interface, which is why
// PProduct.hpp is included.
#define TUMLET_MEMBERS_PAction(X) \
    TUMLET_MEMBERS_IPAction(X) \
    X(FIELD, REF(::utilities::pObjectLibrary::amf::PProduct), product, Product)

namespace utilities::pObjectLibrary::amf::object {

class PAction : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPAction {
    TUMLET_RECORD(PAction, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::object::IPAction, "com.pomarly.utilities.pObjectLibrary.amf.object", TUMLET_MEMBERS_PAction)
};

}  // namespace utilities::pObjectLibrary::amf::object
