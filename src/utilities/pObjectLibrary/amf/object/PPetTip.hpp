/*
 * Defines a reflected pet tip record whose members are forwarded from IPPetTip, with the IPIcon
 * interface header included next to it so that the tip does not depend on the concrete PIcon
 * class.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/IPPetTip.hpp"
#include "utilities/pObjectLibrary/interfaces/IPIcon.hpp"

#define TUMLET_MEMBERS_PPetTip(X) \
    TUMLET_MEMBERS_IPPetTip(X)

namespace utilities::pObjectLibrary::amf::object {

class PPetTip : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::IPPetTip {
    TUMLET_RECORD(PPetTip, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::IPPetTip, "com.pomarly.utilities.pObjectLibrary.amf.object", TUMLET_MEMBERS_PPetTip)
};

}  // namespace utilities::pObjectLibrary::amf::object
