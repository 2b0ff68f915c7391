/*
 * Interface of a video record that mixes the settings of one video with a set of named text
 * entries for tours and tutorials.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// The first four entries are FIELD and describe the video; the rest are FIELD_GET. The list gives
// only their names and types, so an implementing class has to supply the text. In those entries
// the last argument, which supplies the accessor name as in setTag, repeats the capitals
// unchanged. A new tour needs an entry here and a text in the implementation.
#define TUMLET_MEMBERS_IPVideo(X) \
    X(FIELD, TEXT, url, Url) \
    X(FIELD, TEXT, skin, Skin) \
    X(FIELD, BOOL, autoPlay, AutoPlay) \
    X(FIELD, TEXT, cta, Cta) \
    X(FIELD_GET, TEXT, TOUR_TOWN_SQUARE, TOUR_TOWN_SQUARE) \
    X(FIELD_GET, TEXT, TOUR_HARBOUR, TOUR_HARBOUR) \
    X(FIELD_GET, TEXT, TOUR_MARKET, TOUR_MARKET) \
    X(FIELD_GET, TEXT, TOUR_PET_SHOP, TOUR_PET_SHOP) \
    X(FIELD_GET, TEXT, TOUR_FURNITURE_STORE, TOUR_FURNITURE_STORE) \
    X(FIELD_GET, TEXT, TOUR_CLOTHING_STORE, TOUR_CLOTHING_STORE) \
    X(FIELD_GET, TEXT, TOUR_ARCADE, TOUR_ARCADE) \
    X(FIELD_GET, TEXT, TOUR_PARK, TOUR_PARK) \
    X(FIELD_GET, TEXT, TOUR_BEACH, TOUR_BEACH) \
    X(FIELD_GET, TEXT, TOUR_FOREST, TOUR_FOREST) \
    X(FIELD_GET, TEXT, TOUR_MOUNTAIN, TOUR_MOUNTAIN) \
    X(FIELD_GET, TEXT, TOUR_LAB, TOUR_LAB) \
    X(FIELD_GET, TEXT, TOUR_SCHOOL, TOUR_SCHOOL) \
    X(FIELD_GET, TEXT, TOUR_THEATRE, TOUR_THEATRE) \
    X(FIELD_GET, TEXT, TOUR_GARDEN, TOUR_GARDEN) \
    X(FIELD_GET, TEXT, TOUR_ADOPTION_CENTRE, TOUR_ADOPTION_CENTRE) \
    X(FIELD_GET, TEXT, TUTORIAL_PET_CARE, TUTORIAL_PET_CARE) \
    X(FIELD_GET, TEXT, TUTORIAL_ROOM_DECORATING, TUTORIAL_ROOM_DECORATING)

namespace utilities::pObjectLibrary::interfaces {

class IPVideo : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPVideo, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces", TUMLET_MEMBERS_IPVideo)
};

}  // namespace utilities::pObjectLibrary::interfaces
