#include "utilities/parserUtility/ParserUtility.hpp"

#include <limits>
#include <optional>

#include "base/Report.hpp"
#include "platform/base/Text.hpp"
#include "platform/json/Json.hpp"
#include "serialization/ads/AdsDecoder.hpp"
#include "serialization/hamster/HampsterDecoder.hpp"

namespace utilities::parserUtility {

using base::Report;
using platform::base::Value;
using platform::xml::XmlNode;
namespace text = platform::base::text;

ParserUtility::ParserUtility() : UtilityBase(QUALIFIED_NAME) { setVersion(VERSION); }

Value ParserUtility::parse(const std::string& type, const std::string& srcString) {
    if (type == XML_PARSER_TYPE) return parseXml(srcString);
    if (type == JSON_PARSER_TYPE) return parseJson(srcString);
    if (type == HAMSTER_PARSER_TYPE) {
        Report::TRACE_INFO(this, "Parsing: hampster = " + srcString);
        return serialization::hamster::HampsterDecoder(srcString).getValue();
    }
    if (type == AD_PARSER) {
        Report::TRACE_INFO(this, "Parsing: ADs = " + srcString);
        return serialization::ads::AdsDecoder(srcString).getValue();
    }
    return Value(srcString);
}

void ParserUtility::setWatchDogs(const Value& watchDogs) { watchDogs_ = watchDogs; }

std::string ParserUtility::cleanXmlText(const std::string& srcString) {
    std::string s = srcString;
    static const std::string BOM = "\xEF\xBB\xBF";
    if (size_t at = s.find(BOM); at != std::string::npos) s.erase(at, BOM.size());
    size_t end = s.size();
    while (end > 0 && static_cast<unsigned char>(s[end - 1]) < 32) --end;
    s.resize(end);
    return s;
}

Value ParserUtility::parseXml(const std::string& srcString) {
    std::string cleaned = cleanXmlText(srcString);
    auto doc = platform::xml::XmlDocument::parse(cleaned);
    if (!doc) {
        Report::TRACE_INFO(this, "Invalid XML structure");
        return Value(nullptr);
    }
    Value result = Value::object();
    if (XmlNode root = doc->root()) {
        Value node = Value::object();
        result.set(root.name(), node);
        walk(node, root);
    }
    result.set(RESPONSE_SOURCE, std::move(cleaned));  // the document keeps its own copy
    return result;
}

void ParserUtility::markWatchDog(std::string_view elementName) {
    if (!watchDogs_.isArray()) return;
    for (const Value& dog : *watchDogs_.asArray()) {
        if (!dog.isObject() || dog.get("triggered").truthy()) continue;
        Value tags = dog.get("tags");
        std::string tagText;
        if (tags.isArray()) {
            std::vector<std::string> names;
            for (const Value& t : *tags.asArray()) names.push_back(t.toString());
            tagText = text::join(names, ",");
        } else if (!tags.isNullish()) {
            tagText = tags.toString();
        }
        if (tagText.find(elementName) != std::string::npos) {
            dog.set("triggered", true);
            return;
        }
    }
}

void ParserUtility::walk(const Value& node, const XmlNode& element) {
    markWatchDog(element.name());
    element.forEachAttribute([&](std::string_view name, std::string_view value) { node.set(name, Value(value)); });
    XmlNode child = element.firstChild();
    if (!child) return;
    std::optional<Value> elementText;  // the same for every text child: made once
    for (; child; child = child.nextSibling()) {
        if (child.isText()) {
            if (!elementText)
                elementText = Value(element.hasElementChild() ? element.markup() : element.textContent());
            node.set(TEXT_MEMBER, *elementText);
            continue;
        }
        std::string_view name = child.name();
        auto& members = *node.asObject();
        Value* member = members.find(name);
        if (!member) {
            members.set(name, Value::array());
            member = members.find(name);
        } else if (!member->isArray()) {
            // Plain objects reserve no member names, so the only clash is
            // with an attribute of the same name.
            Report::ERROR(this, Report::SEV_3_ERROR(),
                          "ERROR. XML tag <" + std::string(name) +
                              "> conflicts with attribute on same level and have been ignored.");
            *member = Value::array();
        }
        Value list = *member;
        Value childNode = Value::object();
        list.push(childNode);
        walk(childNode, child);
    }
}

Value ParserUtility::parseJson(const std::string& srcString) {
    auto v = platform::json::tryParse(srcString);
    if (!v) {
        Report::TRACE_INFO(this, "Invalid JSON structure");
        return Value(nullptr);
    }
    return *v;
}

platform::draw::Point ParserUtility::getSubTextureNameToPoint(const std::string& name) const {
    auto parts = text::split(name, "_");
    auto strip = [](std::string s) {
        std::string out;
        for (char c : s)
            if (c != '(' && c != ')' && c != '|' && c != 'n' && c != 'x' && c != 'y') out.push_back(c);
        return out;
    };
    double nan = std::numeric_limits<double>::quiet_NaN();
    platform::draw::Point p{nan, nan};
    if (parts.size() > 3) p.x = Value(strip(parts[3])).toNumber();
    if (parts.size() > 4) {
        std::string y = strip(parts[4]);
        size_t len = text::length16(y);
        p.y = Value(text::substr16(y, 0, len > 4 ? len - 4 : 0)).toNumber();
    }
    return p;
}

}  // namespace utilities::parserUtility
