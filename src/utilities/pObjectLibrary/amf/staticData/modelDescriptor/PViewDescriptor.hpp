/*
 * Declares the view descriptor record, which adds its interface's member list to what
 * PModelDescriptor provides.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PModelDescriptor.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/staticData/modelDescriptor/IPViewDescriptor.hpp"

// Forwards the interface list unchanged, so a field added to TUMLET_MEMBERS_IPViewDescriptor
// reaches this record without an edit here.
#define TUMLET_MEMBERS_PViewDescriptor(X) \
    TUMLET_MEMBERS_IPViewDescriptor(X)

namespace utilities::pObjectLibrary::amf::staticData::modelDescriptor {

// The interface base is virtual, so a path that meets it twice still yields one copy.
class PViewDescriptor : public ::utilities::pObjectLibrary::amf::staticData::modelDescriptor::PModelDescriptor, public virtual ::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPViewDescriptor {
    TUMLET_RECORD(PViewDescriptor, ::utilities::pObjectLibrary::amf::staticData::modelDescriptor::PModelDescriptor, ::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPViewDescriptor, "com.pomarly.utilities.pObjectLibrary.amf.staticData.modelDescriptor", TUMLET_MEMBERS_PViewDescriptor)
};

}  // namespace utilities::pObjectLibrary::amf::staticData::modelDescriptor
