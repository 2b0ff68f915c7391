#pragma once
#include <string_view>

#include "serialization/Decoder.hpp"

namespace serialization::hamster {

// Reads a hampster text when made. The value is the root entry: a plain
// object whose members hold texts, numbers, true, false, null, or lists of
// entries (one per block of that name). Errors raise HampsterParseError.
class HampsterDecoder : public Decoder {
public:
    // Blocks nested deeper than this are an error.
    static constexpr int MAX_DEPTH = 512;

    explicit HampsterDecoder(std::string_view srcString);
};

}  // namespace serialization::hamster
