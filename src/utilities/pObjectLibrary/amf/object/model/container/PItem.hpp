/*
 * Defines the item record, a PContainer that implements IPItem and gives three id fields a
 * starting value of -1. PPetBuddy builds on it.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPItem.hpp"

#define TUMLET_MEMBERS_PItem(X) \
    TUMLET_MEMBERS_IPItem(X)

namespace utilities::pObjectLibrary::amf::object::model::container {

class PItem : public ::utilities::pObjectLibrary::amf::object::model::PContainer, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPItem {
    // The constructor assigns in its body because it may set inherited members there, which an
    // initializer list cannot do. An id of 0 therefore differs from one not yet set.
    TUMLET_RECORD(PItem, ::utilities::pObjectLibrary::amf::object::model::PContainer, ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPItem, "com.pomarly.utilities.pObjectLibrary.amf.object.model.container", TUMLET_MEMBERS_PItem)
    PItem() { id_ = -1; descriptorId_ = -1; instanceId_ = -1; }
};

}  // namespace utilities::pObjectLibrary::amf::object::model::container
