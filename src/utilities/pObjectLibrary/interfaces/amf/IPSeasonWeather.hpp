/*
 * Interface of a weather record, which IPConfig refers to as weather.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// All three values are TEXT, not enums, so the compiler accepts a misspelt season or time of day.
#define TUMLET_MEMBERS_IPSeasonWeather(X) \
    X(FIELD, TEXT, timeOfDay, TimeOfDay) \
    X(FIELD, TEXT, season, Season) \
    X(FIELD, TEXT, weatherId, WeatherId)

namespace utilities::pObjectLibrary::interfaces::amf {

class IPSeasonWeather : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPSeasonWeather, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf", TUMLET_MEMBERS_IPSeasonWeather)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf
