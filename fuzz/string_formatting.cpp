// Server texts through the string decoders: any bytes, no crash, and the
// result is well-formed UTF-8 whenever the input was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/base/Text.hpp"
#include "utilities/stringFormattingUtility/StringFormattingUtility.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* u = new utilities::stringFormattingUtility::StringFormattingUtility();
    std::string s(reinterpret_cast<const char*>(data), size);
    bool wellFormed = platform::base::text::toUtf8(platform::base::text::toUtf16(s)) == s;
    std::string decoded = u->decodeEncodedString(s);
    if (wellFormed && platform::base::text::toUtf8(platform::base::text::toUtf16(decoded)) != decoded) std::abort();
    (void)u->formatPHPEncodedString(s);
    (void)u->capitalize(s, true);
    (void)u->replace(s, "", "-");
    return 0;
}
