/*
 * Declares the contract for padding, comparing, trimming, cutting, replacing and decoding texts.
 * The methods are const and return new strings, so calls can be chained in any order without
 * shared state.
 */
#pragma once
#include <string>

#include "platform/base/Object.hpp"
#include "platform/base/Value.hpp"

namespace utilities::stringFormattingUtility {

// Small text operations. Texts are UTF-8; lengths and characters are
// counted in 16-bit units. No operation changes its arguments.
class IStringFormattingUtility : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.utilities.stringFormattingUtility::IStringFormattingUtility";

    // padAmount is the number of copies added, not a width to reach: lpad("7", 2, "0") gives
    // "007".
    virtual std::string lpad(const std::string& inputString, int padAmount, const std::string& padCharacter = " ") const = 0;
    virtual std::string rpad(const std::string& inputString, int padAmount, const std::string& padCharacter = " ") const = 0;
    virtual bool isEqual(const std::string& baseString, const std::string& compareString, bool ignoreCase = false) const = 0;
    // The trims take off spaces only; tabs and line ends stay.
    virtual std::string ltrim(const std::string& inputString) const = 0;
    virtual std::string rtrim(const std::string& inputString) const = 0;
    virtual std::string trim(const std::string& inputString) const = 0;
    // Without a match this gives the whole input, whereas stringAfter gives an empty text. Both
    // cut at the first match.
    virtual std::string stringBefore(const std::string& inputString, const std::string& searchString) const = 0;
    virtual std::string stringAfter(const std::string& inputString, const std::string& searchString) const = 0;
    // An empty stringToReplace puts replaceString between the units of the input.
    virtual std::string replace(const std::string& inputString, const std::string& stringToReplace,
                                const std::string& replaceString) const = 0;
    virtual std::string remove(const std::string& inputString, const std::string& removeString) const = 0;
    // Units after the first one of a word are not lowered.
    virtual std::string capitalize(const std::string& inputString, bool allWords = false) const = 0;
    // `parameters` is a plain object; its members are handled in order.
    virtual std::string replaceWithParameters(const std::string& baseString,
                                              const platform::base::Value& parameters) const = 0;
    // Reads escapes as UTF-8 bytes, while formatPHPEncodedString reads each escape as one 16-bit
    // unit.
    virtual std::string decodeEncodedString(const std::string& baseString) const = 0;
    virtual std::string formatPHPEncodedString(const std::string& stringToFormat) const = 0;
};

}  // namespace utilities::stringFormattingUtility
