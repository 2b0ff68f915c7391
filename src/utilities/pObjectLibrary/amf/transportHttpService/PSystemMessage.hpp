/*
 * Declares the system message record, a PObject whose members come from the IPSystemMessage list.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/transportHttpService/IPSystemMessage.hpp"
#include "utilities/pObjectLibrary/interfaces/IPIcon.hpp"

#define TUMLET_MEMBERS_PSystemMessage(X) \
    TUMLET_MEMBERS_IPSystemMessage(X)

namespace utilities::pObjectLibrary::amf::transportHttpService {

// A type apart from PMessage: both derive from PObject but implement different interfaces, so code
// that expects one cannot be handed the other through its interface pointer.
class PSystemMessage : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::transportHttpService::IPSystemMessage {
    TUMLET_RECORD(PSystemMessage, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::transportHttpService::IPSystemMessage, "com.pomarly.utilities.pObjectLibrary.amf.transportHttpService", TUMLET_MEMBERS_PSystemMessage)
};

}  // namespace utilities::pObjectLibrary::amf::transportHttpService
