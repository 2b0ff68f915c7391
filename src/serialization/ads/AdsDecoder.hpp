#pragma once
#include <string_view>

#include "serialization/Decoder.hpp"

namespace serialization::ads {

// Reads an advert list when made: the URL-encoded variable "url" holds
// names separated by ">". The value is the list of the names (texts); a
// text without "url" gives an empty list. Nothing is raised.
class AdsDecoder : public Decoder {
public:
    explicit AdsDecoder(std::string_view srcString);
};

}  // namespace serialization::ads
