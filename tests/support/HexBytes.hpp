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

// The bytes of "0a 03 …" (lower-case pairs; anything else between them is
// skipped).
inline std::vector<uint8_t> fromHex(std::string_view s) {
    std::vector<uint8_t> out;
    int hi = -1;
    for (char c : s) {
        int v = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (v < 0) continue;
        if (hi < 0) {
            hi = v;
        } else {
            out.push_back(static_cast<uint8_t>(hi * 16 + v));
            hi = -1;
        }
    }
    return out;
}

}  // namespace testsupport
