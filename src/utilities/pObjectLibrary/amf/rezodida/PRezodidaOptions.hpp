/*
 * Defines the options record, a PObject whose members come from IPRezodidaOptions.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/rezodida/IPRezodidaOptions.hpp"

#define TUMLET_MEMBERS_PRezodidaOptions(X) \
    TUMLET_MEMBERS_IPRezodidaOptions(X)

namespace utilities::pObjectLibrary::amf::rezodida {

// It derives from PObject and not PViewState, so unlike PRezodidaState it cannot be passed where a
// view state is expected.
class PRezodidaOptions : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::rezodida::IPRezodidaOptions {
    TUMLET_RECORD(PRezodidaOptions, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::rezodida::IPRezodidaOptions, "com.pomarly.utilities.pObjectLibrary.amf.rezodida", TUMLET_MEMBERS_PRezodidaOptions)
};

}  // namespace utilities::pObjectLibrary::amf::rezodida
