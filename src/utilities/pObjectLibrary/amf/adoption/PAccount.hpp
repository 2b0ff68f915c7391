/*
 * Defines a PObject record in the adoption package with its members supplied by the IPAccount
 * interface's list.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/adoption/IPAccount.hpp"

// Edit the interface's list to change the members; this alias follows it without a change here.
#define TUMLET_MEMBERS_PAccount(X) \
    TUMLET_MEMBERS_IPAccount(X)

namespace utilities::pObjectLibrary::amf::adoption {

class PAccount : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::adoption::IPAccount {
    TUMLET_RECORD(PAccount, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::adoption::IPAccount, "com.pomarly.utilities.pObjectLibrary.amf.adoption", TUMLET_MEMBERS_PAccount)
};

}  // namespace utilities::pObjectLibrary::amf::adoption
