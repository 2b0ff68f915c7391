/*
 * Declares the session record, whose tag is transformed as it is set.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/transportHttpService/IPSession.hpp"

#define TUMLET_MEMBERS_PSession(X) \
    TUMLET_MEMBERS_IPSession(X)

namespace utilities::pObjectLibrary::amf::transportHttpService {

class PSession : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::transportHttpService::IPSession {
    TUMLET_RECORD(PSession, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::transportHttpService::IPSession, "com.pomarly.utilities.pObjectLibrary.amf.transportHttpService", TUMLET_MEMBERS_PSession)
    // The tag transform shared with the server (build settings).
    static constexpr int32_t PRIME_NUM = TUMLET_SESSION_PRIME_NUM;
    // Used below as a bit mask with &, not as a divisor.
    static constexpr uint32_t TAG_MODULUS = TUMLET_SESSION_TAG_MODULUS;
    // Writes tag_ directly, so a new session holds exactly -1; going through setTag would
    // transform it.
    PSession() { tag_ = -1; }
};

// Stores the transformed value, not v. The product is taken in 64 bits because 32-bit signed
// overflow is undefined; then the low 32 bits are masked. With a prime of 7 and a mask of 255, 100
// gives 700 and stores 188.
inline void PSession::setTag(int32_t v) {
    int64_t product = static_cast<int64_t>(v) * static_cast<int64_t>(PRIME_NUM);
    tag_ = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(product)) & TAG_MODULUS);
}

}  // namespace utilities::pObjectLibrary::amf::transportHttpService
