/*
 * Defines a record that sits directly on the reflection base Record and takes its members from
 * IPMedallionSource.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/staticData/medallion/IPMedallionSource.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PItemDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PView.hpp"

#define TUMLET_MEMBERS_PMedallionSource(X) \
    TUMLET_MEMBERS_IPMedallionSource(X)

namespace utilities::pObjectLibrary::amf::staticData::medallion {

class PMedallionSource : public ::platform::reflect::Record, public virtual ::utilities::pObjectLibrary::interfaces::amf::staticData::medallion::IPMedallionSource {
    // The root form of the macro takes no base class argument, as there is no library record above
    // this one; it is not a PObject through this declaration.
    TUMLET_ROOT_RECORD(PMedallionSource, ::utilities::pObjectLibrary::interfaces::amf::staticData::medallion::IPMedallionSource, "com.pomarly.utilities.pObjectLibrary.amf.staticData.medallion", TUMLET_MEMBERS_PMedallionSource)
};

}  // namespace utilities::pObjectLibrary::amf::staticData::medallion
