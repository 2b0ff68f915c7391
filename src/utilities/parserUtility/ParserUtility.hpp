#pragma once
#include <string>

#include "platform/xml/XmlDocument.hpp"
#include "utilities/parserUtility/IParserUtility.hpp"
#include "utilityBase/UtilityBase.hpp"

namespace utilities::parserUtility {

// Reads XML into a record of nodes, JSON into values, hampster texts into
// entries and advert lists into texts.
//
// XML result: a plain object with the root element's node under the root's
// name and "responseSource", the cleaned text. A node is a plain object:
// one text member per attribute, one list member per child tag name (the
// child nodes in document order) and "__text__" for an element with text.
class ParserUtility : public utilityBase::UtilityBase, public virtual IParserUtility {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.utilities.parserUtility::ParserUtility";
    static constexpr const char* VERSION = "1.2.2 - catch an improperly formatted JSON file";

    static constexpr const char* XML_PARSER_TYPE = "XML_PARSER";
    static constexpr const char* JSON_PARSER_TYPE = "JSON_PARSER";
    static constexpr const char* HAMSTER_PARSER_TYPE = "HAMSTER_PARSER";
    static constexpr const char* QUERY_PARSER = "QUERY_PARSER";
    static constexpr const char* AD_PARSER = "AD_PARSER";

    static constexpr const char* TEXT_MEMBER = "__text__";
    static constexpr const char* RESPONSE_SOURCE = "responseSource";

    ParserUtility();

    // A hampster text with an error throws its HampsterParseError.
    [[nodiscard]] platform::base::Value parse(const std::string& type, const std::string& srcString) override;
    void setWatchDogs(const platform::base::Value& watchDogs) override;
    platform::draw::Point getSubTextureNameToPoint(const std::string& name) const override;
    std::string XML_PARSER() const override { return XML_PARSER_TYPE; }
    std::string JSON_PARSER() const override { return JSON_PARSER_TYPE; }
    std::string HAMSTER_PARSER() const override { return HAMSTER_PARSER_TYPE; }

    const platform::base::Value& watchDogs() const { return watchDogs_; }

    // The text as the XML reading sees it: the first byte-order mark taken
    // out, the characters below code 32 at the end cut off.
    static std::string cleanXmlText(const std::string& srcString);

private:
    platform::base::Value parseXml(const std::string& srcString);
    platform::base::Value parseJson(const std::string& srcString);
    void markWatchDog(std::string_view elementName);

    platform::base::Value watchDogs_;
};

}  // namespace utilities::parserUtility
