/*
 * Declares the string helper utility that other code reaches through IStringFormattingUtility. The
 * class adds no data members, and its text methods are const and return a new string or bool, so a
 * caller has to use the result because the input is left as it was. Start-up comes from
 * UtilityBase: coreInit looks up the event bus and init sends the ready signal at once, since
 * neither is overridden here.
 */
#pragma once
#include "utilities/stringFormattingUtility/IStringFormattingUtility.hpp"
#include "utilityBase/UtilityBase.hpp"

namespace utilities::stringFormattingUtility {

class StringFormattingUtility : public utilityBase::UtilityBase, public virtual IStringFormattingUtility {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.utilities.stringFormattingUtility::StringFormattingUtility";
    // The adjacent literals join into one string, so the space before each closing quote is needed
    // to keep the words apart.
    static constexpr const char* VERSION =
        "1.1.0 - Replaced getInstanceByInterface() with ServiceUtilityAccess class. Recompiled without external "
        "libraries, debug = false.";

    StringFormattingUtility();

    // A default argument is picked by the static type at the call, so a call through the interface
    // uses the interface's defaults. Keep the two declarations equal, here and in the methods
    // below.
    std::string lpad(const std::string& inputString, int padAmount, const std::string& padCharacter = " ") const override;
    std::string rpad(const std::string& inputString, int padAmount, const std::string& padCharacter = " ") const override;
    bool isEqual(const std::string& baseString, const std::string& compareString, bool ignoreCase = false) const override;
    std::string ltrim(const std::string& inputString) const override;
    std::string rtrim(const std::string& inputString) const override;
    std::string trim(const std::string& inputString) const override;
    std::string stringBefore(const std::string& inputString, const std::string& searchString) const override;
    std::string stringAfter(const std::string& inputString, const std::string& searchString) const override;
    std::string replace(const std::string& inputString, const std::string& stringToReplace,
                        const std::string& replaceString) const override;
    std::string remove(const std::string& inputString, const std::string& removeString) const override;
    std::string capitalize(const std::string& inputString, bool allWords = false) const override;
    std::string replaceWithParameters(const std::string& baseString,
                                      const platform::base::Value& parameters) const override;
    std::string decodeEncodedString(const std::string& baseString) const override;
    std::string formatPHPEncodedString(const std::string& stringToFormat) const override;

    // The package's registration.
    static void registerPackage();
};

}  // namespace utilities::stringFormattingUtility
