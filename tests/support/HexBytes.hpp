#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// "0a 03 …": bytes as lower-case hex pairs, each followed by the separator.
inline std::string toHex(const std::vector<uint8_t>& b, std::string_view separator = " ") {
    std::string s;
    char buf[3];
    for (uint8_t c : b) {
        std::snprintf(buf, sizeof buf, "%02x", c);
        s += buf;
        s += separator;
    }
    return s;
}

}  // namespace testsupport
