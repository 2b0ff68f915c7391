/*
 * Declares an interface on IPObject that describes an error by a severity, a message and a code.
 * Only the code is a number; the severity is TEXT, so it cannot be ranked by comparing numbers.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


#define TUMLET_MEMBERS_IPError(X) \
    X(FIELD, TEXT, severity, Severity) \
    X(FIELD, TEXT, message, Message) \
    X(FIELD, INT, code, Code)

namespace utilities::pObjectLibrary::interfaces::amf::transportHttpService {

class IPError : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPError, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.transportHttpService", TUMLET_MEMBERS_IPError)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::transportHttpService
