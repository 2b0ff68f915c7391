/*
 * Interface of the configuration record: account details, clock values, ad and idle settings, and
 * references to weather and message state. Most of it is exposed through FIELD_GET entries.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::rezodida {
// Declared, not included, because the list below only refers to these types. Code that goes
// through weather, rezodidaState or messageCenterState needs the matching header.
class IPMessageCenterState;
}
namespace utilities::pObjectLibrary::interfaces::amf::rezodida {
class IPRezodidaState;
}
namespace utilities::pObjectLibrary::interfaces::amf {
class IPSeasonWeather;
}

// Only timestamp, date and time are plain FIELD entries; the others are FIELD_GET. Changing an
// entry's kind changes what the macros generate for it, so check implementing classes as well. The
// three clock entries are separate fields, and nothing in this list updates one when another
// changes.
#define TUMLET_MEMBERS_IPConfig(X) \
    X(FIELD_GET, TEXT, firstName, FirstName) \
    X(FIELD_GET, TEXT, accountStartDate, AccountStartDate) \
    X(FIELD_GET, TEXT, accountExpiryDate, AccountExpiryDate) \
    X(FIELD_GET, TEXT, deluxeExpiryDate, DeluxeExpiryDate) \
    X(FIELD_GET, BOOL, isNewUser, IsNewUser) \
    X(FIELD, NUM, timestamp, Timestamp) \
    X(FIELD, TEXT, date, Date) \
    X(FIELD, NUM, time, Time) \
    X(FIELD_GET, BOOL, isAdOptedOut, IsAdOptedOut) \
    X(FIELD_GET, BOOL, isAdMobileEnabled, IsAdMobileEnabled) \
    X(FIELD_GET, INT, adMobileSessionMax, AdMobileSessionMax) \
    X(FIELD_GET, INT, adMobileFrequency, AdMobileFrequency) \
    X(FIELD_GET, TEXT, adConfig, AdConfig) \
    X(FIELD_GET, INT, idleTime, IdleTime) \
    X(FIELD_GET, INT, userIdleTime, UserIdleTime) \
    X(FIELD_GET, INT, userIdleWindowTime, UserIdleWindowTime) \
    X(FIELD_GET, INT, amfItemServicePaginationLimit, AmfItemServicePaginationLimit) \
    X(FIELD_GET, REF(::utilities::pObjectLibrary::interfaces::amf::IPSeasonWeather), weather, Weather) \
    X(FIELD_GET, REF(::utilities::pObjectLibrary::interfaces::amf::rezodida::IPRezodidaState), rezodidaState, RezodidaState) \
    X(FIELD_GET, REF(::utilities::pObjectLibrary::interfaces::amf::rezodida::IPMessageCenterState), messageCenterState, MessageCenterState)

namespace utilities::pObjectLibrary::interfaces::amf {

class IPConfig : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPConfig, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf", TUMLET_MEMBERS_IPConfig)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf
