/*
 * Splits qualified class names at the last "::", so "a::b::C" gives "C" and "a::b" and the two
 * halves never overlap.
 */
#include "platform/base/Object.hpp"

namespace platform::base {

std::string unqualifiedName(const std::string& qualified) {
    auto p = qualified.rfind("::");
    return p == std::string::npos ? qualified : qualified.substr(p + 2);
}

std::string packageOf(const std::string& qualified) {
    auto p = qualified.rfind("::");
    return p == std::string::npos ? std::string() : qualified.substr(0, p);
}

}  // namespace platform::base
