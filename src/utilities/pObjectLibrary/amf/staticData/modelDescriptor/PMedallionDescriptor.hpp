/*
 * Declares the medallion record and the one accessor written by hand for it. The fields come from
 * the interface list, and getIsWildMedallion reads one of them to give its answer.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PModelDescriptor.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/staticData/modelDescriptor/IPMedallionDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PItemDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/modelDescriptor/PPetDescriptor.hpp"

#define TUMLET_MEMBERS_PMedallionDescriptor(X) \
    TUMLET_MEMBERS_IPMedallionDescriptor(X)

namespace utilities::pObjectLibrary::amf::staticData::modelDescriptor {

class PMedallionDescriptor : public ::utilities::pObjectLibrary::amf::staticData::modelDescriptor::PModelDescriptor, public virtual ::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPMedallionDescriptor {
    TUMLET_RECORD(PMedallionDescriptor, ::utilities::pObjectLibrary::amf::staticData::modelDescriptor::PModelDescriptor, ::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPMedallionDescriptor, "com.pomarly.utilities.pObjectLibrary.amf.staticData.modelDescriptor", TUMLET_MEMBERS_PMedallionDescriptor)
};

// Worked out on each call from the pet descriptor pointer, so there is no flag to keep in step:
// null gives true, a set pointer gives false. A medallion whose pet descriptor has not been filled
// in yet also reads as wild.
inline bool PMedallionDescriptor::getIsWildMedallion() const { return associatedPetDescriptor_ == nullptr; }

}  // namespace utilities::pObjectLibrary::amf::staticData::modelDescriptor
