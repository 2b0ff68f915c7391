/*
 * Defines a record with the members listed by ILevelInfo, plus a computed total over its dropers.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/dadareDparkTrek/ILevelInfo.hpp"

#define TUMLET_MEMBERS_LevelInfo(X) \
    TUMLET_MEMBERS_ILevelInfo(X)

namespace utilities::pObjectLibrary::amf::dadareDparkTrek {

class LevelInfo : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek::ILevelInfo {
    TUMLET_RECORD(LevelInfo, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek::ILevelInfo, "com.pomarly.utilities.pObjectLibrary.amf.dadareDparkTrek", TUMLET_MEMBERS_LevelInfo)
};

// Defined outside the class but in a header, so inline is needed to avoid duplicate definitions
// when several source files include it.
inline int32_t LevelInfo::getTotalDroperCount() const {
    int32_t total = 0;
    // An unset list gives 0; entries with quantities 2 and 3 give 5.
    if (dropers_)
        for (const auto& d : *dropers_) total += d.get("quantity").toInt32();
    return total;
}

}  // namespace utilities::pObjectLibrary::amf::dadareDparkTrek
