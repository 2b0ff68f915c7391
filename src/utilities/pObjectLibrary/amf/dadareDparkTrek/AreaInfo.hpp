/*
 * Defines a PObject record whose members are those listed by the IAreaInfo interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/dadareDparkTrek/IAreaInfo.hpp"

#define TUMLET_MEMBERS_AreaInfo(X) \
    TUMLET_MEMBERS_IAreaInfo(X)

namespace utilities::pObjectLibrary::amf::dadareDparkTrek {

class AreaInfo : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek::IAreaInfo {
    // The package string keeps the spelling of the namespace, dadareDparkTrek, so the two have to
    // be renamed together if at all.
    TUMLET_RECORD(AreaInfo, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek::IAreaInfo, "com.pomarly.utilities.pObjectLibrary.amf.dadareDparkTrek", TUMLET_MEMBERS_AreaInfo)
};

}  // namespace utilities::pObjectLibrary::amf::dadareDparkTrek
