/*
 * Defines a record that specialises PViewState with the members listed by IPAdoptionCenterState.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PViewState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/adoption/IPAdoptionCenterState.hpp"

// Only this interface's list is named; what PViewState declares arrives through the base class, so
// adding its list here would declare those members a second time.
#define TUMLET_MEMBERS_PAdoptionCenterState(X) \
    TUMLET_MEMBERS_IPAdoptionCenterState(X)

namespace utilities::pObjectLibrary::amf::adoption {

class PAdoptionCenterState : public ::utilities::pObjectLibrary::amf::PViewState, public virtual ::utilities::pObjectLibrary::interfaces::amf::adoption::IPAdoptionCenterState {
    TUMLET_RECORD(PAdoptionCenterState, ::utilities::pObjectLibrary::amf::PViewState, ::utilities::pObjectLibrary::interfaces::amf::adoption::IPAdoptionCenterState, "com.pomarly.utilities.pObjectLibrary.amf.adoption", TUMLET_MEMBERS_PAdoptionCenterState)
};

}  // namespace utilities::pObjectLibrary::amf::adoption
