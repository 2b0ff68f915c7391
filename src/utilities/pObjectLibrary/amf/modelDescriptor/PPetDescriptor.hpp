/*
 * Declares a reflected class that extends PModelDescriptor with the member list of
 * IPPetDescriptor.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PModelDescriptor.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/modelDescriptor/IPPetDescriptor.hpp"

#define TUMLET_MEMBERS_PPetDescriptor(X) \
    TUMLET_MEMBERS_IPPetDescriptor(X)

namespace utilities::pObjectLibrary::amf::modelDescriptor {

// The base comes from staticData::modelDescriptor, a different namespace from the enclosing
// modelDescriptor, so the full path is needed to avoid looking for PModelDescriptor in the wrong
// one.
class PPetDescriptor : public ::utilities::pObjectLibrary::amf::staticData::modelDescriptor::PModelDescriptor, public virtual ::utilities::pObjectLibrary::interfaces::amf::modelDescriptor::IPPetDescriptor {
    TUMLET_RECORD(PPetDescriptor, ::utilities::pObjectLibrary::amf::staticData::modelDescriptor::PModelDescriptor, ::utilities::pObjectLibrary::interfaces::amf::modelDescriptor::IPPetDescriptor, "com.pomarly.utilities.pObjectLibrary.amf.modelDescriptor", TUMLET_MEMBERS_PPetDescriptor)
};

}  // namespace utilities::pObjectLibrary::amf::modelDescriptor
