/*
 * Checks the text of an address without resolving or fully parsing it: scheme first, then the
 * first host character, then a scan for control characters.
 */
#include "platform/net/Url.hpp"

#include <cctype>
#include <string>

namespace platform::net {

bool isAbsoluteHttpUrl(std::string_view address) {
    std::string lower;
    for (char c : address.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t hostAt = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
    if (hostAt == 0 || address.size() <= hostAt) return false;
    const char first = address[hostAt];
    if (first == '/' || first == '?' || first == '#' || first == ':') return false;
    for (unsigned char c : address)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace platform::net
