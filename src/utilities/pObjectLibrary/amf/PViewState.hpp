/*
 * Defines a PObject record with the members listed by IPViewState; PAdoptionCenterState in the
 * adoption package uses it as its base.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPViewState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPView.hpp"

#define TUMLET_MEMBERS_PViewState(X) \
    TUMLET_MEMBERS_IPViewState(X)

namespace utilities::pObjectLibrary::amf {

// A change to the members here also changes the adoption state record that derives from this
// class.
class PViewState : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::IPViewState {
    TUMLET_RECORD(PViewState, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::IPViewState, "com.pomarly.utilities.pObjectLibrary.amf", TUMLET_MEMBERS_PViewState)
};

}  // namespace utilities::pObjectLibrary::amf
