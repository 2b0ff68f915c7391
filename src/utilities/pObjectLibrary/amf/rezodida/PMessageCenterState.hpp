/*
 * Defines the message center state record, a PViewState whose members come from
 * IPMessageCenterState.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PViewState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/rezodida/IPMessageCenterState.hpp"

#define TUMLET_MEMBERS_PMessageCenterState(X) \
    TUMLET_MEMBERS_IPMessageCenterState(X)

namespace utilities::pObjectLibrary::amf::rezodida {

// Code holding an IPMessageCenterState pointer can work with this record without including this
// header or knowing its base.
class PMessageCenterState : public ::utilities::pObjectLibrary::amf::PViewState, public virtual ::utilities::pObjectLibrary::interfaces::amf::rezodida::IPMessageCenterState {
    TUMLET_RECORD(PMessageCenterState, ::utilities::pObjectLibrary::amf::PViewState, ::utilities::pObjectLibrary::interfaces::amf::rezodida::IPMessageCenterState, "com.pomarly.utilities.pObjectLibrary.amf.rezodida", TUMLET_MEMBERS_PMessageCenterState)
};

}  // namespace utilities::pObjectLibrary::amf::rezodida
