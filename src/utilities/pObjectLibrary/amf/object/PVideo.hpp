/*
 * Defines a reflected video record that carries a link, an autoplay flag and a fixed set of
 * built-in tour and tutorial links. The fields come from the IPVideo member list, and the
 * constructor fills them. Since the built-in links are assigned in each constructed object, they
 * are ordinary instance fields and not shared constants.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/IPVideo.hpp"

#define TUMLET_MEMBERS_PVideo(X) \
    TUMLET_MEMBERS_IPVideo(X)

namespace utilities::pObjectLibrary::amf::object {

class PVideo : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::IPVideo {
    TUMLET_RECORD(PVideo, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::IPVideo, "com.pomarly.utilities.pObjectLibrary.amf.object", TUMLET_MEMBERS_PVideo)
    // The built-in links point at the world's video-streaming host (a build setting).
    explicit PVideo(std::string link = "", bool willAutoPlay = true);
};

// Both parameters have defaults, so this also serves as the default constructor and gives an empty
// link with autoplay on. Being explicit, it does not let a plain string turn into a PVideo
// unnoticed.
inline PVideo::PVideo(std::string link, bool willAutoPlay) {
    // The link arrives by value, so moving it avoids a second copy; link should not be read after
    // this.
    url_ = std::move(link);
    autoPlay_ = willAutoPlay;
    // The pieces are joined as adjacent string literals at compile time, so
    // TUMLET_VIDEO_STREAM_HOST must expand to a quoted literal; a std::string variable there would
    // not compile.
    TOUR_TOWN_SQUARE_ = std::string("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/townsquare_2017.flv");
    TOUR_HARBOUR_ = std::string("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/harbour_2017.flv");
    TOUR_MARKET_ = std::string("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/market_2017.flv");
    TOUR_PET_SHOP_ = std::string("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/petshop_2017.flv");
    TOUR_FURNITURE_STORE_ = std::string("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/furniturestore_2017.flv");
    TOUR_CLOTHING_STORE_ = std::string("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/clothingstore_2017.flv");
    TOUR_ARCADE_ = std::string("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/arcade_2017.flv");
    TOUR_PARK_ = std::string("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/park_2017.flv");
    TOUR_BEACH_ = std::string("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/beach_2017.flv");
    TOUR_FOREST_ = std::string("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/forest_2017.flv");
    TOUR_MOUNTAIN_ = std::string("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/mountain_2017.flv");
    TOUR_LAB_ = std::string("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/lab_2017.flv");
    TOUR_SCHOOL_ = std::string("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/school_2017.flv");
    TOUR_THEATRE_ = std::string("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/theatre_2017.flv");
    TOUR_GARDEN_ = std::string("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/garden_2017.flv");
    TOUR_ADOPTION_CENTRE_ = std::string("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/adoptioncentre_2017.flv");
    // The tutorial files follow another naming pattern, with an FLV_ prefix and no year, so their
    // names cannot be derived from the tour links above.
    TUTORIAL_PET_CARE_ = std::string("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/FLV_petcare_tutorial.flv");
    TUTORIAL_ROOM_DECORATING_ = std::string("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/FLV_decorating_tutorial.flv");
}

}  // namespace utilities::pObjectLibrary::amf::object
