/*
 * Base record for the item, medallion and view descriptors, with a property list whose setter
 * never stores null.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/staticData/modelDescriptor/IPModelDescriptor.hpp"

#define TUMLET_MEMBERS_PModelDescriptor(X) \
    TUMLET_MEMBERS_IPModelDescriptor(X)

namespace utilities::pObjectLibrary::amf::staticData::modelDescriptor {

class PModelDescriptor : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPModelDescriptor {
    TUMLET_RECORD(PModelDescriptor, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPModelDescriptor, "com.pomarly.utilities.pObjectLibrary.amf.staticData.modelDescriptor", TUMLET_MEMBERS_PModelDescriptor)
};

// Passing null swaps in a new empty array, so code that reads properties_ after this call need not
// test for null. A non-null list is moved in as it is; its elements are not walked or filtered
// here.
inline void PModelDescriptor::setProperties(::platform::reflect::List v) {
    properties_ = v ? std::move(v) : std::make_shared<::platform::base::Array>();
}

}  // namespace utilities::pObjectLibrary::amf::staticData::modelDescriptor
