/*
 * Turns source texts into values, choosing the reader by a type text. XML is cleaned, then built
 * into nested plain objects during the same walk that checks it, with a stack of open elements
 * giving each node its parent. That walk also marks the watch dogs set beforehand, so setWatchDogs
 * must come before parse to have an effect. Malformed XML or JSON is traced and gives a null
 * value. A separate method reads a point out of a texture name.
 */
#include "utilities/parserUtility/ParserUtility.hpp"

#include <limits>
#include <iterator>
#include <memory>
#include <vector>

#include "base/Report.hpp"
#include "platform/base/Text.hpp"
#include "platform/json/Json.hpp"
#include "serialization/ads/AdsDecoder.hpp"
#include "serialization/hamster/HampsterDecoder.hpp"

namespace utilities::parserUtility {

using base::Report;
using platform::base::PlainObject;
using platform::base::Value;
using platform::xml::XmlNode;
namespace text = platform::base::text;

ParserUtility::ParserUtility() : UtilityBase(QUALIFIED_NAME) { setVersion(VERSION); }

Value ParserUtility::parse(const std::string& type, const std::string& srcString) {
    if (type == XML_PARSER_TYPE) return parseXml(srcString);
    if (type == JSON_PARSER_TYPE) return parseJson(srcString);
    if (type == HAMSTER_PARSER_TYPE) {
        // Traced before decoding, so the source text is in the report even when the decoder
        // throws.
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
    // The search covers the whole text, so the mark is taken out even if other characters come
    // before it.
    if (size_t at = s.find(BOM); at != std::string::npos) s.erase(at, BOM.size());
    // The cast to unsigned char matters where char is signed: UTF-8 bytes from 128 up would
    // otherwise be negative, count as below 32 and be cut off. A line end after the last tag goes;
    // a space, code 32, stays.
    size_t end = s.size();
    while (end > 0 && static_cast<unsigned char>(s[end - 1]) < 32) --end;
    s.resize(end);
    return s;
}

Value ParserUtility::parseXml(const std::string& srcString) {
    std::string cleaned = cleanXmlText(srcString);
    // Builds the nodes in the walk that checks the document.
    struct Builder {
        ParserUtility& parser;
        Value root;
        struct Open {
            // Not an owner: the node is kept alive by the root value or by its parent's child
            // list, which hold the shared pointer.
            PlainObject* node;
            Value text;  // the element's text, made at its first text child
        };
        std::vector<Open> open;

        void enter(const XmlNode& element, int depth) {
            parser.markWatchDog(element.name());
            auto node = std::make_shared<PlainObject>();
            // The document has no repeated attribute: each is a new member.
            // Gathered first, so the members are made room for at once.
            std::pair<std::string_view, std::string_view> few[16];
            size_t count = 0;
            element.forEachAttribute([&](std::string_view name, std::string_view value) {
                // A full batch is written out before the next attribute is stored. With 20
                // attributes, the 17th flushes the first 16, and the last 4 are added after the
                // loop, once room for 16 + 4 members is reserved.
                if (count == std::size(few)) {
                    for (const auto& [n, v] : few) node->appendMade(n, v);
                    count = 0;
                }
                few[count++] = {name, value};
            });
            node->reserve(node->size() + count);
            for (size_t i = 0; i < count; ++i) node->appendMade(few[i].first, few[i].second);
            // Taken before the shared pointer is moved into the tree, since node is empty after
            // that.
            PlainObject* made = node.get();
            if (depth == 1) {
                root = Value(std::move(node));
            } else {
                // One list per child tag name, found with one look-up.
                PlainObject& parent = *open.back().node;
                std::string_view name = element.name();
                Value* member = parent.find(name);
                if (!member) {
                    member = &parent.append(name, Value::array());
                } else if (!member->isArray()) {
                    // Plain objects reserve no member names, so the only
                    // clash is with an attribute of the same name.
                    Report::ERROR(&parser, Report::SEV_3_ERROR(),
                                  "ERROR. XML tag <" + std::string(name) +
                                      "> conflicts with attribute on same level and have been ignored.");
                    *member = Value::array();
                }
                // Appending in the order of the walk keeps children of one name in document order,
                // even when other tags stand between them.
                member->asArray()->push_back(Value(std::move(node)));
            }
            // Pushed only after the parent was read from the back of the stack; pushed earlier,
            // the node would be taken for its own parent.
            open.push_back({made, Value()});
        }
        void text(const XmlNode& element) {
            Open& top = open.back();
            // The same for every text child: made once.
            if (top.text.isUndefined())
                top.text = Value(element.hasElementChild() ? element.markup() : element.textContent());
            top.node->set(TEXT_MEMBER, top.text);
        }
        void leave(const XmlNode&) { open.pop_back(); }
    } builder{*this, Value(), {}};
    // Elements are entered while the document is still being checked, so watch dogs may already be
    // triggered when the parse fails; the nodes built so far are dropped.
    auto doc = platform::xml::XmlDocument::parse(cleaned, builder);
    if (!doc) {
        Report::TRACE_INFO(this, "Invalid XML structure");
        return Value(nullptr);
    }
    Value result = Value::object();
    if (XmlNode root = doc->root()) result.set(root.name(), std::move(builder.root));
    result.set(RESPONSE_SOURCE, std::move(cleaned));  // the document keeps its own copy
    return result;
}

// Marks at most one watch dog per element: the first one not yet triggered whose tags contain the
// element's name. A later element of that name passes over it and can trigger the next match.
void ParserUtility::markWatchDog(std::string_view elementName) {
    if (!watchDogs_.isArray()) return;
    for (const Value& dog : *watchDogs_.asArray()) {
        if (!dog.isObject() || dog.get("triggered").truthy()) continue;
        Value tags = dog.get("tags");
        std::string tagText;
        if (tags.isArray()) {
            std::vector<std::string> names;
            for (const Value& t : *tags.asArray()) names.push_back(t.toString());
            // Joined so that a list of tags and a single text are searched the same way. The name
            // is looked for anywhere in that text, so item is also found in "itemList,box".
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

Value ParserUtility::parseJson(const std::string& srcString) {
    auto v = platform::json::tryParse(srcString);
    if (!v) {
        Report::TRACE_INFO(this, "Invalid JSON structure");
        return Value(nullptr);
    }
    return *v;
}

// Reads x from the fourth and y from the fifth part of a name split at underscores; a missing part
// leaves NaN. The marker characters are stripped first, and then the last four units of the fifth
// part are cut off. So "a_b_c_x12_y34.abc" gives "12" and "34.abc", hence the point (12, 34).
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
