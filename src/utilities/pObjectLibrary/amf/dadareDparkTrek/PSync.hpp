/*
 * Defines a PObject record in the dadareDparkTrek package with the members listed by IPSync.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/dadareDparkTrek/IPSync.hpp"

// The class adds no members beyond the interface's list, so the two cannot drift apart when that
// list changes.
#define TUMLET_MEMBERS_PSync(X) \
    TUMLET_MEMBERS_IPSync(X)

namespace utilities::pObjectLibrary::amf::dadareDparkTrek {

class PSync : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek::IPSync {
    TUMLET_RECORD(PSync, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek::IPSync, "com.pomarly.utilities.pObjectLibrary.amf.dadareDparkTrek", TUMLET_MEMBERS_PSync)
};

}  // namespace utilities::pObjectLibrary::amf::dadareDparkTrek
