/*
 * Stores the integer id of a view in an IPModelData interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPModelData.hpp"


// Holds a number where IPViewState holds a reference, so this object does not keep a view itself;
// the id must be resolved to get one.
#define TUMLET_MEMBERS_IPViewLauncher(X) \
    X(FIELD, INT, viewId, ViewId)

namespace utilities::pObjectLibrary::interfaces::amf::decoration {

class IPViewLauncher : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPModelData {
    TUMLET_INTERFACE(IPViewLauncher, ::utilities::pObjectLibrary::interfaces::amf::IPModelData, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.decoration", TUMLET_MEMBERS_IPViewLauncher)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::decoration
