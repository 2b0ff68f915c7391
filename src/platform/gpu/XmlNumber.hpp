#pragma once
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/xml/XmlDocument.hpp"

namespace platform::gpu {

// A number attribute of atlas and font XML: the number the text begins
// with, or `fallback` when the attribute is missing, begins with no number
// or is not finite.
inline double numberAttribute(const xml::XmlNode& n, std::string_view name, double fallback = 0) {
    auto a = n.attribute(name);
    if (!a) return fallback;
    std::string s(*a);
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    return end == s.c_str() || !std::isfinite(v) ? fallback : v;
}

}  // namespace platform::gpu
