/*
 * Runs arbitrary text through the "HAMSTER_PARSER" type, where a HampsterParseError is an accepted
 * outcome as long as its location is in range; an exception of another type is not caught here and
 * ends the run.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/base/Trace.hpp"
#include "serialization/hamster/HampsterParseError.hpp"
#include "utilities/parserUtility/ParserUtility.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto parser = [] {
        platform::base::setTraceSink({});
        return std::make_shared<utilities::parserUtility::ParserUtility>();
    }();
    std::string s(reinterpret_cast<const char*>(data), size);
    // For a 5-byte text, location 7 still passes while 8 or -1 traps.
    try {
        (void)parser->parse("HAMSTER_PARSER", s);
    } catch (const serialization::hamster::HampsterParseError& e) {
        // The location lies within the text (or just past its end).
        if (e.location < 0 || static_cast<size_t>(e.location) > s.size() + 2) __builtin_trap();
    }
    return 0;
}
