#pragma once
#include <cstdio>
#include <string>

#include "platform/amf/Amf.hpp"

namespace amftest {

// "0a 03 …": bytes as lower-case hex pairs, each followed by a space.
inline std::string toHex(const platform::amf::Bytes& b) {
    std::string s;
    char buf[4];
    for (uint8_t c : b) {
        std::snprintf(buf, sizeof buf, "%02x ", c);
        s += buf;
    }
    return s;
}

}  // namespace amftest
