/*
 * Adds a list of contents to IPViewState, so one object carries both the list and the inherited
 * view reference.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPViewState.hpp"


#define TUMLET_MEMBERS_IPAdoptionCenterState(X) \
    X(FIELD, LIST, contents, Contents)

namespace utilities::pObjectLibrary::interfaces::amf::adoption {

// Virtual inheritance at each step leaves one shared IPObject part in an implementation that
// combines several of these interfaces.
class IPAdoptionCenterState : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPViewState {
    TUMLET_INTERFACE(IPAdoptionCenterState, ::utilities::pObjectLibrary::interfaces::amf::IPViewState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.adoption", TUMLET_MEMBERS_IPAdoptionCenterState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::adoption
