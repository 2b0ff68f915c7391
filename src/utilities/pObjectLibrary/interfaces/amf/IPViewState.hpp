/*
 * Gives a view state object one reference to an IPView on top of what IPObject provides;
 * IPAdoptionCenterState builds on it.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::object::model::container {
// Forward declared because the member list needs the name alone; code that calls into the view
// must include its full definition.
class IPView;
}

#define TUMLET_MEMBERS_IPViewState(X) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPView), view, View)

namespace utilities::pObjectLibrary::interfaces::amf {

class IPViewState : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPViewState, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf", TUMLET_MEMBERS_IPViewState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf
