/*
 * Declares a PObject record with the fields of IPConfig and gives one of them a starting value.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPConfig.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/rezodida/IPMessageCenterState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/rezodida/IPRezodidaState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPSeasonWeather.hpp"

#define TUMLET_MEMBERS_PConfig(X) \
    TUMLET_MEMBERS_IPConfig(X)

namespace utilities::pObjectLibrary::amf {

class PConfig : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::IPConfig {
    // The constructor sets amfItemServicePaginationLimit_ to 300, so a config that is never given
    // another limit works with 300 and not with zero.
    TUMLET_RECORD(PConfig, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::IPConfig, "com.pomarly.utilities.pObjectLibrary.amf", TUMLET_MEMBERS_PConfig)
    PConfig() { amfItemServicePaginationLimit_ = 300; }
};

}  // namespace utilities::pObjectLibrary::amf
