/*
 * Declares the message record, a PObject whose members all come from the IPMessage list.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/todaysAnnoucement/IPMessage.hpp"
#include "utilities/pObjectLibrary/interfaces/IPIcon.hpp"

#define TUMLET_MEMBERS_PMessage(X) \
    TUMLET_MEMBERS_IPMessage(X)

namespace utilities::pObjectLibrary::amf::todaysAnnoucement {

class PMessage : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::todaysAnnoucement::IPMessage {
    // The package name is a runtime string, separate from the C++ namespace, so renaming the
    // namespace leaves it as it was and both need the same edit.
    TUMLET_RECORD(PMessage, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::todaysAnnoucement::IPMessage, "com.pomarly.utilities.pObjectLibrary.amf.todaysAnnoucement", TUMLET_MEMBERS_PMessage)
};

}  // namespace utilities::pObjectLibrary::amf::todaysAnnoucement
