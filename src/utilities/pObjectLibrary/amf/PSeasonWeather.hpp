/*
 * Defines a record class that takes its member list straight from IPSeasonWeather and builds on
 * PObject, adding nothing of its own.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPSeasonWeather.hpp"

// X is handed on untouched, so a member added to the interface's list reaches this class too.
#define TUMLET_MEMBERS_PSeasonWeather(X) \
    TUMLET_MEMBERS_IPSeasonWeather(X)

namespace utilities::pObjectLibrary::amf {

class PSeasonWeather : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::IPSeasonWeather {
    TUMLET_RECORD(PSeasonWeather, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::IPSeasonWeather, "com.pomarly.utilities.pObjectLibrary.amf", TUMLET_MEMBERS_PSeasonWeather)
};

}  // namespace utilities::pObjectLibrary::amf
