/*
 * Declares a view state with a lock flag, an unread number and a reference to a feature list. It
 * builds on IPViewState, not directly on IPObject.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPViewState.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::object {
class IPFeatureList;
}

// Here contents is a reference to one IPFeatureList object, while the member of that name in
// IPMailList is a LIST.
#define TUMLET_MEMBERS_IPRezodidaState(X) \
    X(FIELD, BOOL, locked, Locked) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::object::IPFeatureList), contents, Contents) \
    X(FIELD, INT, unread, Unread)

namespace utilities::pObjectLibrary::interfaces::amf::rezodida {

class IPRezodidaState : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPViewState {
    TUMLET_INTERFACE(IPRezodidaState, ::utilities::pObjectLibrary::interfaces::amf::IPViewState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.rezodida", TUMLET_MEMBERS_IPRezodidaState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::rezodida
