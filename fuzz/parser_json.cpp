/*
 * Checks that a non-null value parsed as "JSON_PARSER" serialises to text the JSON reader accepts
 * again. The second value is only tested for presence, not compared with the first.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/base/Trace.hpp"
#include "platform/json/Json.hpp"
#include "utilities/parserUtility/ParserUtility.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto parser = [] {
        platform::base::setTraceSink({});
        return std::make_shared<utilities::parserUtility::ParserUtility>();
    }();
    std::string s(reinterpret_cast<const char*>(data), size);
    platform::base::Value v = parser->parse("JSON_PARSER", s);
    // What was read writes back and reads again.
    if (!v.isNull() && !platform::json::tryParse(platform::json::stringify(v))) __builtin_trap();
    return 0;
}
