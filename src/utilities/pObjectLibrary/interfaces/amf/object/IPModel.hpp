/*
 * Supplies the common base for the model records, among them containers, inventory items and
 * decorations, without adding fields.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


#define TUMLET_MEMBERS_IPModel(X)

namespace utilities::pObjectLibrary::interfaces::amf::object {

// Virtual inheritance leaves one shared IPObject in a class that reaches it by several paths.
class IPModel : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPModel, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object", TUMLET_MEMBERS_IPModel)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object
