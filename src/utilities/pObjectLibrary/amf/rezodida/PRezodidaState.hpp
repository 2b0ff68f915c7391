/*
 * Defines the rezodida state record, a PViewState whose members come from IPRezodidaState.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PViewState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/rezodida/IPRezodidaState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPFeatureList.hpp"

// To add a member, extend the interface's list; adding a row here instead would put it on this
// record but not on the interface.
#define TUMLET_MEMBERS_PRezodidaState(X) \
    TUMLET_MEMBERS_IPRezodidaState(X)

namespace utilities::pObjectLibrary::amf::rezodida {

class PRezodidaState : public ::utilities::pObjectLibrary::amf::PViewState, public virtual ::utilities::pObjectLibrary::interfaces::amf::rezodida::IPRezodidaState {
    TUMLET_RECORD(PRezodidaState, ::utilities::pObjectLibrary::amf::PViewState, ::utilities::pObjectLibrary::interfaces::amf::rezodida::IPRezodidaState, "com.pomarly.utilities.pObjectLibrary.amf.rezodida", TUMLET_MEMBERS_PRezodidaState)
};

}  // namespace utilities::pObjectLibrary::amf::rezodida
