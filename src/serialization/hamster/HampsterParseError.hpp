#pragma once
#include <string>

#include "platform/base/Error.hpp"

namespace serialization::hamster {

// An error in a hampster text: the message, the position (in 16-bit units)
// where it was found and the whole text.
class HampsterParseError : public platform::base::Error {
public:
    HampsterParseError(std::string message, int location, std::string text)
        : Error(std::move(message)), location(location), text(std::move(text)) {}
    std::string name() const { return "HampsterParseError"; }

    int location;
    std::string text;
};

}  // namespace serialization::hamster
