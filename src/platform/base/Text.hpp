#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Texts are stored as UTF-8. Where positions or lengths are counted the way
// the runtime counts them (in 16-bit units), these helpers convert.
namespace platform::base::text {

std::u16string toUtf16(std::string_view utf8);  // invalid bytes become U+FFFD
std::string toUtf8(std::u16string_view utf16);  // lone surrogates become U+FFFD

size_t length16(std::string_view utf8);  // number of 16-bit units
// Substring by 16-bit unit positions [begin, end), clamped.
std::string substr16(std::string_view utf8, size_t begin, size_t end = std::u16string::npos);
// Unit at a 16-bit position, or 0 when out of range.
char16_t unitAt(std::string_view utf8, size_t index);

std::string toLower(std::string_view s);  // ASCII only
std::string toUpper(std::string_view s);  // ASCII only
std::string trim(std::string_view s);     // ASCII white space
std::vector<std::string> split(std::string_view s, std::string_view sep);
std::string join(const std::vector<std::string>& parts, std::string_view sep);
std::string replaceAll(std::string s, std::string_view from, std::string_view to);
bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);
// The value of a hexadecimal digit (either case), or -1 for any other character.
int hexDigitValue(char32_t c);
// Percent escapes decoded the runtime's way: "%XX" is the character of that
// code (U+0000-U+00FF), "%uXXXX" the 16-bit unit of that code (a surrogate
// pair becomes one character, a lone half U+FFFD); "+" stays "+", and a
// "%" that starts neither form stays as it is. Bytes that are no UTF-8
// become U+FFFD.
std::string unescape(std::string_view s);

// A hash that lets maps keyed by text be searched with a string_view, with
// no text made for the look-up (together with std::equal_to<>).
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <class V>
using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;

}  // namespace platform::base::text
