/*
 * Feeds arbitrary text to the "AD_PARSER" type of one parser kept across runs, and traps unless an
 * array comes back, so malformed or empty text must give one too.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/base/Trace.hpp"
#include "utilities/parserUtility/ParserUtility.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto parser = [] {
        platform::base::setTraceSink({});
        return std::make_shared<utilities::parserUtility::ParserUtility>();
    }();
    std::string s(reinterpret_cast<const char*>(data), size);
    platform::base::Value v = parser->parse("AD_PARSER", s);
    if (!v.isArray()) __builtin_trap();
    return 0;
}
