/*
 * Holds an account's first name, user name, password and kind as members of an IPObject interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// kind is a bare INT, so the declaration sets no limit on its values; a reader needs a branch for
// a kind it does not know.
#define TUMLET_MEMBERS_IPAccount(X) \
    X(FIELD, TEXT, firstName, FirstName) \
    X(FIELD, TEXT, password, Password) \
    X(FIELD, TEXT, username, Username) \
    X(FIELD, INT, kind, Kind)

namespace utilities::pObjectLibrary::interfaces::amf::adoption {

class IPAccount : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPAccount, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.adoption", TUMLET_MEMBERS_IPAccount)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::adoption
