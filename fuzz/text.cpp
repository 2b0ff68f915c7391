/*
 * Runs arbitrary bytes through the UTF-16 conversion and back, discarding the results, so only a
 * crash or sanitizer report counts.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include "platform/base/Text.hpp"
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string s(reinterpret_cast<const char*>(data), size);
    auto u = platform::base::text::toUtf16(s);
    (void)platform::base::text::toUtf8(u);
    (void)platform::base::text::length16(s);
    return 0;
}
