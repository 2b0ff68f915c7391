/*
 * Implements the text operations without keeping state between calls. Work that needs single
 * characters, such as case changes, goes through UTF-16 and back, while searching and trimming run
 * on the UTF-8 bytes. The two decoders differ in how they read a percent escape: one gathers runs
 * of escapes into bytes and checks them as UTF-8, the other turns each escape straight into a
 * unit.
 */
#include "utilities/stringFormattingUtility/StringFormattingUtility.hpp"

#include "platform/base/Text.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/stringFormattingUtility/CaseMapping.hpp"

namespace utilities::stringFormattingUtility {

namespace text = platform::base::text;

namespace {

// Zero or a negative count gives an empty text, so padding by such an amount leaves the input as
// it is.
std::string repeat(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += s;
    return out;
}

// The two hexadecimal digits at s[i], i+1 as a byte, or -1.
int hexByte(std::string_view s, size_t i) {
    // Both digits must lie inside the text, so an escape cut short at the end counts as malformed.
    if (i + 1 >= s.size()) return -1;
    int hi = text::hexDigitValue(static_cast<unsigned char>(s[i]));
    int lo = text::hexDigitValue(static_cast<unsigned char>(s[i + 1]));
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

// Length of the well-formed UTF-8 sequence at b[i], or 0.
size_t utf8SequenceLength(const std::vector<int>& b, size_t i) {
    int c = b[i];
    size_t len;
    // The smallest code point that needs this length. It lets the last check refuse overlong
    // forms: C0 80 would give 0, below 0x80.
    int min;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) len = 2, min = 0x80;
    else if ((c & 0xF0) == 0xE0) len = 3, min = 0x800;
    else if ((c & 0xF8) == 0xF0) len = 4, min = 0x10000;
    else return 0;
    if (i + len > b.size()) return 0;
    // Keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For C3
    // A9 this is 3, and the next step gives 3 * 64 + 0x29 = 0xE9.
    int cp = c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        if ((b[i + k] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b[i + k] & 0x3F);
    }
    // Surrogate values and values above 0x10FFFF are not characters in UTF-8, so their bytes count
    // as malformed too.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// separator between every two 16-bit units of in.
std::u16string interleave16(const std::u16string& in, const std::u16string& separator) {
    std::u16string out;
    for (size_t i = 0; i < in.size(); ++i) {
        // Nothing goes before the first unit or after the last: "abc" with "-" becomes "a-b-c".
        if (i > 0) out += separator;
        out += in[i];
    }
    return out;
}

}  // namespace

StringFormattingUtility::StringFormattingUtility() : UtilityBase(QUALIFIED_NAME) { setVersion(VERSION); }

void StringFormattingUtility::registerPackage() {
    // Registers the class under its base class and interface by their qualified names.
    platform::reflect::ClassRegistry::instance().registerClass(platform::reflect::classInfo<StringFormattingUtility>(
        {utilityBase::UtilityBase::QUALIFIED_NAME}, {IStringFormattingUtility::QUALIFIED_NAME}));
}

std::string StringFormattingUtility::lpad(const std::string& inputString, int padAmount,
                                          const std::string& padCharacter) const {
    return repeat(padCharacter, padAmount) + inputString;
}

std::string StringFormattingUtility::rpad(const std::string& inputString, int padAmount,
                                          const std::string& padCharacter) const {
    return inputString + repeat(padCharacter, padAmount);
}

bool StringFormattingUtility::isEqual(const std::string& baseString, const std::string& compareString,
                                      bool ignoreCase) const {
    if (!ignoreCase) return baseString == compareString;
    // The case mapping works on 16-bit units, so both texts are converted before they are
    // compared.
    return toLowerCase(text::toUtf16(baseString)) == toLowerCase(text::toUtf16(compareString));
}

std::string StringFormattingUtility::ltrim(const std::string& inputString) const {
    size_t p = inputString.find_first_not_of(' ');
    return p == std::string::npos ? std::string() : inputString.substr(p);
}

std::string StringFormattingUtility::rtrim(const std::string& inputString) const {
    size_t p = inputString.find_last_not_of(' ');
    return p == std::string::npos ? std::string() : inputString.substr(0, p + 1);
}

std::string StringFormattingUtility::trim(const std::string& inputString) const { return ltrim(rtrim(inputString)); }

std::string StringFormattingUtility::stringBefore(const std::string& inputString,
                                                  const std::string& searchString) const {
    // An empty searchString is found at 0, so this gives an empty text and stringAfter gives the
    // whole input.
    size_t p = inputString.find(searchString);
    return p == std::string::npos ? inputString : inputString.substr(0, p);
}

std::string StringFormattingUtility::stringAfter(const std::string& inputString,
                                                 const std::string& searchString) const {
    size_t p = inputString.find(searchString);
    return p == std::string::npos ? std::string() : inputString.substr(p + searchString.size());
}

std::string StringFormattingUtility::replace(const std::string& inputString, const std::string& stringToReplace,
                                             const std::string& replaceString) const {
    // The empty search text is kept away from replaceAll and handled by interleave16 below.
    if (!stringToReplace.empty()) return text::replaceAll(inputString, stringToReplace, replaceString);
    // Between every two 16-bit units.
    return text::toUtf8(interleave16(text::toUtf16(inputString), text::toUtf16(replaceString)));
}

std::string StringFormattingUtility::remove(const std::string& inputString, const std::string& removeString) const {
    // With an empty removeString nothing is put between the units, so nothing is removed.
    return replace(inputString, removeString, "");
}

std::string StringFormattingUtility::capitalize(const std::string& inputString, bool allWords) const {
    auto upperFirst = [](std::u16string s) {
        if (!s.empty()) s[0] = toUpperCase(s[0]);
        return s;
    };
    std::u16string in = text::toUtf16(inputString);
    if (!allWords) return text::toUtf8(upperFirst(in));
    std::u16string out;
    size_t start = 0;
    while (true) {
        // Only the space parts words. Two spaces in a row give an empty word, which upperFirst
        // lets through, so the spacing is kept: "ab  cd" becomes "Ab  Cd".
        size_t sp = in.find(u' ', start);
        out += upperFirst(in.substr(start, sp == std::u16string::npos ? std::u16string::npos : sp - start));
        if (sp == std::u16string::npos) break;
        out += u' ';
        start = sp + 1;
    }
    return text::toUtf8(out);
}

std::string StringFormattingUtility::replaceWithParameters(const std::string& baseString,
                                                           const platform::base::Value& parameters) const {
    std::string out = baseString;
    if (!parameters.isObject() || !parameters.asObject()) return out;
    // Each member works on the result of the one before. With a = "[b]" and then b = "x", the text
    // "[a]" becomes "[b]" and then "x"; in the other order it would stay "[b]".
    for (const auto& [key, value] : *parameters.asObject())
        out = text::replaceAll(out, "[" + key + "]", value.toString());
    return out;
}

std::string StringFormattingUtility::decodeEncodedString(const std::string& baseString) const {
    // Done before the escapes are read, so that a plus written as %2B comes out as a plus and not
    // as a space.
    std::string s = text::replaceAll(baseString, "+", " ");
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        // A percent sign without two hexadecimal digits after it is copied like any other
        // character.
        if (s[i] != '%' || hexByte(s, i + 1) < 0) {
            out += s[i++];
            continue;
        }
        // A run of escapes forms bytes; well-formed UTF-8 is decoded and any
        // byte that is not part of a character is kept as it was written.
        std::vector<int> bytes;
        size_t runStart = i;
        while (i < s.size() && s[i] == '%' && hexByte(s, i + 1) >= 0) {
            bytes.push_back(hexByte(s, i + 1));
            i += 3;
        }
        for (size_t b = 0; b < bytes.size();) {
            size_t len = utf8SequenceLength(bytes, b);
            if (len == 0) {
                // Each escape takes three characters, so byte b was written at runStart + 3 * b.
                // In "%C3%A9%FF" the first two bytes form one character; FF has index 2 and is
                // copied from offset 6 as "%FF".
                out.append(s, runStart + b * 3, 3);
                ++b;
                continue;
            }
            for (size_t k = 0; k < len; ++k) out += static_cast<char>(bytes[b + k]);
            b += len;
        }
    }
    return out;
}

std::string StringFormattingUtility::formatPHPEncodedString(const std::string& stringToFormat) const {
    std::u16string s = text::toUtf16(stringToFormat);
    std::u16string out;
    out.reserve(s.size());
    auto digit = [&s](size_t i) { return text::hexDigitValue(s[i]); };
    for (size_t i = 0; i < s.size(); ++i) {
        char16_t c = s[i];
        if (c == u'+') {
            out += u' ';
            continue;
        }
        if (c == u'%') {
            // The long form needs five more units after the percent sign. "%u0416" gives the unit
            // 0x0416; i moves on by 5 here and by 1 in the loop, past the whole escape.
            if (i + 5 < s.size() && s[i + 1] == u'u' && digit(i + 2) >= 0 && digit(i + 3) >= 0 && digit(i + 4) >= 0 &&
                digit(i + 5) >= 0) {
                out += static_cast<char16_t>(digit(i + 2) << 12 | digit(i + 3) << 8 | digit(i + 4) << 4 | digit(i + 5));
                i += 5;
                continue;
            }
            if (i + 2 < s.size() && digit(i + 1) >= 0 && digit(i + 2) >= 0) {
                // The two digits are the unit itself, not a UTF-8 byte: "%E9" gives U+00E9, and
                // "%C3%A9" gives two characters.
                out += static_cast<char16_t>(digit(i + 1) << 4 | digit(i + 2));
                i += 2;
                continue;
            }
        }
        // Malformed escapes also end up here, so their percent sign is kept and the units after it
        // are read normally.
        out += c;
    }
    return text::toUtf8(out);
}

}  // namespace utilities::stringFormattingUtility
