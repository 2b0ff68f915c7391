/*
 * Defines the base record for model objects by binding the members of IPModel to PObject; the
 * decoration items, PContainer and PInventoryItem extend it directly, so a change here reaches all
 * of them.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPModel.hpp"

#define TUMLET_MEMBERS_PModel(X) \
    TUMLET_MEMBERS_IPModel(X)

namespace utilities::pObjectLibrary::amf::object {

class PModel : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPModel {
    TUMLET_RECORD(PModel, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::object::IPModel, "com.pomarly.utilities.pObjectLibrary.amf.object", TUMLET_MEMBERS_PModel)
};

}  // namespace utilities::pObjectLibrary::amf::object
