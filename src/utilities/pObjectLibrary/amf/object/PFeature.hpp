/*
 * Defines a reflected feature record that binds the member list of IPFeature to the PObject base.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPFeature.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPProduct.hpp"

// A member needed only by this concrete class can be appended after the forwarded list, in the way
// PAction adds its product field.
#define TUMLET_MEMBERS_PFeature(X) \
    TUMLET_MEMBERS_IPFeature(X)

namespace utilities::pObjectLibrary::amf::object {

class PFeature : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPFeature {
    TUMLET_RECORD(PFeature, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::object::IPFeature, "com.pomarly.utilities.pObjectLibrary.amf.object", TUMLET_MEMBERS_PFeature)
};

}  // namespace utilities::pObjectLibrary::amf::object
