#pragma once
#include <string>

#include "core/interfaces/IServiceBase.hpp"
#include "platform/base/Value.hpp"
#include "platform/draw/Geom.hpp"

namespace utilities::parserUtility {

// Turns a text into data by a type text: "XML_PARSER", "JSON_PARSER",
// "HAMSTER_PARSER", "AD_PARSER"; any other type gives the text back.
class IParserUtility : public virtual core::interfaces::IUtilityBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.utilities.parserUtility::IParserUtility";

    [[nodiscard]] virtual platform::base::Value parse(const std::string& type, const std::string& srcString) = 0;
    virtual void setWatchDogs(const platform::base::Value& watchDogs) = 0;
    virtual platform::draw::Point getSubTextureNameToPoint(const std::string& name) const = 0;
    virtual std::string XML_PARSER() const = 0;
    virtual std::string JSON_PARSER() const = 0;
    virtual std::string HAMSTER_PARSER() const = 0;
};

}  // namespace utilities::parserUtility
