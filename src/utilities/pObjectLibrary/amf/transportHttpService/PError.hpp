/*
 * Declares the transport error record, a PObject whose members come from the IPError list.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/transportHttpService/IPError.hpp"

// Only passes X on to the interface list, so the record cannot drift from the interface: a member
// added there appears here too.
#define TUMLET_MEMBERS_PError(X) \
    TUMLET_MEMBERS_IPError(X)

namespace utilities::pObjectLibrary::amf::transportHttpService {

class PError : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::transportHttpService::IPError {
    TUMLET_RECORD(PError, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::transportHttpService::IPError, "com.pomarly.utilities.pObjectLibrary.amf.transportHttpService", TUMLET_MEMBERS_PError)
};

}  // namespace utilities::pObjectLibrary::amf::transportHttpService
