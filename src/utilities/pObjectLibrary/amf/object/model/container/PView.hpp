/*
 * Defines the view record by combining PContainer with the members listed by IPView; it has no
 * logic of its own.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPView.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/staticData/modelDescriptor/IPViewDescriptor.hpp"

#define TUMLET_MEMBERS_PView(X) \
    TUMLET_MEMBERS_IPView(X)

namespace utilities::pObjectLibrary::amf::object::model::container {

// The interface is inherited virtually, so if it is also reached by another virtual path the
// object still holds one copy of it, and converting to IPView stays unambiguous.
class PView : public ::utilities::pObjectLibrary::amf::object::model::PContainer, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPView {
    TUMLET_RECORD(PView, ::utilities::pObjectLibrary::amf::object::model::PContainer, ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPView, "com.pomarly.utilities.pObjectLibrary.amf.object.model.container", TUMLET_MEMBERS_PView)
};

}  // namespace utilities::pObjectLibrary::amf::object::model::container
