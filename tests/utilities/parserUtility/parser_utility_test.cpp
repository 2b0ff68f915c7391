/*
 * Drives the parser utility through parse(type, text) and checks what comes back for each kind of
 * input: a value, the untouched text, null with a trace, or an exception. The fixture listens to
 * the global error reports while a test runs, so a test can also assert that none was sent. Trees
 * are compared as JSON text, which pins key order as well as content. The last test leaves the
 * fixture aside and reaches the utility through Bootstrap and the core lookup.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/Report.hpp"
#include "platform/base/Trace.hpp"
#include "platform/json/Json.hpp"
#include "serialization/hamster/HampsterParseError.hpp"
#include "utilities/parserUtility/ParserUtility.hpp"

using platform::base::Value;
using platform::json::stringify;
using utilities::parserUtility::ParserUtility;

namespace {

struct ParserFixture : ::testing::Test {
    std::shared_ptr<ParserUtility> parser = std::make_shared<ParserUtility>();
    std::vector<std::string> reports;
    // Kept as a member so that SetUp and TearDown pass the same listener. It captures this, so it
    // must be removed before the fixture is destroyed.
    platform::events::Listener onReport = [this](platform::events::Event& e) {
        // The cast is unchecked and rests on the listener being registered for TYPE_ERROR alone.
        auto& r = static_cast<base::ReportErrorEvent&>(e);
        reports.push_back(r.severity() + " " + r.errorMessage());
    };
    void SetUp() override { base::Report::addEventListener(base::ReportErrorEvent::TYPE_ERROR, onReport); }
    void TearDown() override { base::Report::removeEventListener(base::ReportErrorEvent::TYPE_ERROR, onReport); }
    std::string xml(const std::string& text) { return stringify(parser->parse("XML_PARSER", text)); }
};

}  // namespace

TEST_F(ParserFixture, IdentityAndTypeNames) {
    EXPECT_EQ(parser->version(), "1.2.2 - catch an improperly formatted JSON file");
    EXPECT_EQ(parser->XML_PARSER(), "XML_PARSER");
    EXPECT_EQ(parser->JSON_PARSER(), "JSON_PARSER");
    EXPECT_EQ(parser->HAMSTER_PARSER(), "HAMSTER_PARSER");
    EXPECT_STREQ(ParserUtility::AD_PARSER, "AD_PARSER");
    EXPECT_STREQ(ParserUtility::QUERY_PARSER, "QUERY_PARSER");
    // Type names without a decoder behind them hand the text back unchanged, and the match is
    // case-sensitive: "xml_parser" is not XML_PARSER. QUERY_PARSER passes through too, although it
    // has a constant.
    for (const char* type : {"DISABLE_PARSER", "QUERY_PARSER", "xml_parser", ""}) {
        Value v = parser->parse(type, "<a/> {x}");
        ASSERT_TRUE(v.isString()) << type;
        EXPECT_EQ(v.asString(), "<a/> {x}");
    }
}

TEST_F(ParserFixture, XmlBecomesARecordOfNodes) {
    struct Case {
        const char* text;
        const char* json;
    };
    // The root tag becomes a key and attributes become string members. Child elements are gathered
    // in an array under their tag even when there is just one, so <b/> gives "b":[{}]. Text goes
    // to __text__ with its outer spaces trimmed; where text and tags are mixed, __text__ holds the
    // whole element as markup. Input with no markup at all is no error and gives responseSource
    // alone.
    const Case cases[] = {
        {"<a x='1'><b>hi</b><b/></a>",
         R"({"a":{"x":"1","b":[{"__text__":"hi"},{}]},"responseSource":"<a x='1'><b>hi</b><b/></a>"})"},
        {"<list><item id='1'/><item id='2'/></list>",
         R"({"list":{"item":[{"id":"1"},{"id":"2"}]},"responseSource":"<list><item id='1'/><item id='2'/></list>"})"},
        {"<r>\n  <!-- c --><?pi x?>\n  <s k='v'>  padded  </s>\n</r>",
         R"({"r":{"s":[{"k":"v","__text__":"padded"}]},"responseSource":"<r>\n  <!-- c --><?pi x?>\n  <s k='v'>  padded  </s>\n</r>"})"},
        {"<m>one <b>two</b> three</m>",
         R"({"m":{"__text__":"<m>one<b>two</b>three</m>","b":[{"__text__":"two"}]},"responseSource":"<m>one <b>two</b> three</m>"})"},
        {"", R"({"responseSource":""})"},
        {"just words", R"({"responseSource":"just words"})"},
    };
    for (const Case& c : cases) EXPECT_EQ(xml(c.text), c.json) << c.text;
    EXPECT_TRUE(reports.empty());
}

// The last literal here is split before b because b is a hex digit and would otherwise be read as
// part of the \xBF escape.
TEST_F(ParserFixture, XmlTextIsCleanedOfByteOrderMarkAndTail) {
    std::string plain = "<a x='1'><b>hi</b></a>";
    // The NUL is added as a one-character string, since a C string literal would end before it and
    // append nothing.
    std::string dressed = "\xEF\xBB\xBF" + plain + "\r\n" + std::string(1, '\0');
    EXPECT_EQ(xml(dressed), xml(plain));
    // The source is recorded after cleaning, so it lacks the mark and the tail too.
    EXPECT_EQ(parser->parse("XML_PARSER", dressed)["responseSource"].asString(), plain);
    // Only the first mark goes, wherever it stands.
    EXPECT_EQ(ParserUtility::cleanXmlText("a\xEF\xBB\xBF" "b\xEF\xBB\xBF\x01\x1f"), "ab\xEF\xBB\xBF");
}

TEST_F(ParserFixture, AttributeClashIsReportedAndTheTagWins) {
    // The attribute b='1' and the child <b/> want the same key; the child's array stays and the
    // attribute value is dropped.
    EXPECT_EQ(xml("<a b='1'><b/></a>"), R"({"a":{"b":[{}]},"responseSource":"<a b='1'><b/></a>"})");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "SEV_3_ERROR ERROR. XML tag <b> conflicts with attribute on same level and have been ignored.");
}

TEST_F(ParserFixture, BadXmlAndJsonGiveNullWithATrace) {
    for (const char* bad : {"<a/><b/>", "<a>", "<a/>tail", "<a></b>"}) {
        // A fresh sink for each input keeps a trace from an earlier round from satisfying this
        // check.
        platform::base::CapturingTraceSink traces;
        EXPECT_TRUE(parser->parse("XML_PARSER", bad).isNull()) << bad;
        EXPECT_TRUE(traces.contains("[parserUtility] Invalid XML structure")) << bad;
    }
    // Empty text is invalid here, while the XML parser accepts it.
    for (const char* bad : {"{\"a\":", "[1,", "nope", ""}) {
        platform::base::CapturingTraceSink traces;
        EXPECT_TRUE(parser->parse("JSON_PARSER", bad).isNull()) << bad;
        EXPECT_TRUE(traces.contains("[parserUtility] Invalid JSON structure")) << bad;
    }
    platform::base::CapturingTraceSink traces;
    // A valid JSON null gives the same null value as a failure; only the missing trace tells the
    // two apart.
    EXPECT_TRUE(parser->parse("JSON_PARSER", "null").isNull());
    EXPECT_TRUE(traces.lines().empty());
}

TEST_F(ParserFixture, XmlFailingItsChecksPartWayGivesNullLikeAnyBadXml) {
    // The checks run in the walk that builds the nodes: a fault after the
    // first nodes still gives null, the trace, and no report.
    std::string deep = "<r><ok/>";
    // The enclosing <r> is a level of its own, so MAX_DEPTH nested <d> tags end one level past the
    // limit.
    for (int i = 0; i < platform::xml::XmlDocument::MAX_DEPTH; ++i) deep += "<d>";
    for (int i = 0; i < platform::xml::XmlDocument::MAX_DEPTH; ++i) deep += "</d>";
    deep += "</r>";
    // The first text fails on the repeated attribute x, the second on its depth; both have a good
    // <ok> node before the fault.
    for (const std::string& bad : {std::string("<r><ok a='1'/><b x='1' y='2' x='3'/></r>"), deep}) {
        platform::base::CapturingTraceSink traces;
        EXPECT_TRUE(parser->parse("XML_PARSER", bad).isNull()) << bad.substr(0, 40);
        EXPECT_TRUE(traces.contains("[parserUtility] Invalid XML structure")) << bad.substr(0, 40);
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(ParserFixture, JsonGivesItsValue) {
    Value list = parser->parse("JSON_PARSER", "[1,2]");
    ASSERT_TRUE(list.isArray());
    EXPECT_EQ(list.size(), 2u);
    // Unlike an XML result, a JSON result gets no responseSource member.
    EXPECT_EQ(stringify(parser->parse("JSON_PARSER", R"({"AssetMap":{"Content":[{"AssetName":"a","Source":"b"}]}})")),
              R"({"AssetMap":{"Content":[{"AssetName":"a","Source":"b"}]}})");
    EXPECT_EQ(parser->parse("JSON_PARSER", "\"t\"").asString(), "t");
}

TEST_F(ParserFixture, HampsterAndAdvertsGoThroughTheDecoders) {
    platform::base::CapturingTraceSink traces;
    // A named block becomes a list under its name, and the 1 arrives as a number, not as text.
    EXPECT_EQ(stringify(parser->parse("HAMSTER_PARSER", "pet { kind = 1 }")), R"({"pet":[{"kind":1}]})");
    EXPECT_TRUE(traces.contains("[parserUtility] Parsing: hampster = pet { kind = 1 }"));
    // %3E decodes to ">", and the value is split there into "a" and "b"; the key url does not show
    // in the result.
    EXPECT_EQ(stringify(parser->parse("AD_PARSER", "url=a%3Eb")), R"(["a","b"])");
    EXPECT_TRUE(traces.contains("[parserUtility] Parsing: ADs = url=a%3Eb"));
    try {
        // Hampster errors reach the caller as an exception, where bad XML and JSON give null. The
        // dot stands at index 4 counted from zero, and location is one more than that.
        parser->parse("HAMSTER_PARSER", "a = .5");
        ADD_FAILURE() << "no error";
    } catch (const serialization::hamster::HampsterParseError& e) {
        EXPECT_EQ(e.message(), "Unexpected . encountered");
        EXPECT_EQ(e.location, 5);
    }
}

TEST_F(ParserFixture, WatchDogsAreMarkedOncePerElement) {
    // Tags may be one comma-separated text or an array. The test reads triggered back from these
    // same values, so the parser has to mark the objects it was given and not copies.
    Value first = Value::object({{"tags", "item,list"}, {"triggered", false}});
    Value second = Value::object({{"tags", Value::array({"item"})}, {"triggered", false}});
    Value third = Value::object({{"tags", "other"}, {"triggered", false}});
    parser->setWatchDogs(Value::array({first, second, third}));
    // "item" is also among the first dog's tags, but that one is already triggered, so the search
    // moves on to the next match.
    parser->parse("XML_PARSER", "<list><item/></list>");
    // "list" marks the first; "item" then finds the second.
    EXPECT_TRUE(first["triggered"].asBool());
    EXPECT_TRUE(second["triggered"].asBool());
    EXPECT_FALSE(third["triggered"].asBool());
}

TEST_F(ParserFixture, SubTextureNamesGiveTheirPoint) {
    // The name is split at underscores: the fourth part holds x and the fifth holds y, each taken
    // from the digits inside it, so "x(12)" gives 12.
    auto p = parser->getSubTextureNameToPoint("tile_a_b_x(12)_y(34).jpg");
    EXPECT_EQ(p.x, 12);
    EXPECT_EQ(p.y, 34);
    auto q = parser->getSubTextureNameToPoint("tile_a_b_x|n7");
    EXPECT_EQ(q.x, 7);
    // NaN never equals itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(q.y));  // no fifth part
}

#include "core/coreBootstrap/Bootstrap.hpp"

TEST(ParserUtilityStart, IsTheFirstUtilityAndReadyAtOnce) {
    using core::coreBootstrap::Bootstrap;
    using core::coreBootstrap::ClassDefinition;
    platform::base::CapturingTraceSink sink;
    auto boot = std::make_shared<Bootstrap>(nullptr, nullptr, "1.0.1", "app.id",
                                            std::vector<std::vector<ClassDefinition>>{{}, {}, {}, {}, {}},
                                            std::vector<ClassDefinition>{core::coreBootstrap::classDefinition<ParserUtility>()},
                                            std::vector<ClassDefinition>{});
    // ASSERT stops the test here if the list is empty, before the lines below index it.
    ASSERT_EQ(boot->utilities.size(), 1u);
    EXPECT_EQ(boot->utilities[0]->apiName(), "ParserUtility");
    EXPECT_EQ(boot->utilities[0]->id(), 0);
    EXPECT_GE(boot->progressCount(), 1);
    // The lookup goes by the interface's qualified name and returns a general pointer, so the cast
    // also proves that the object found implements the interface.
    auto found = boot->core->getInstanceByInterfaceName(utilities::parserUtility::IParserUtility::QUALIFIED_NAME);
    auto parser = std::dynamic_pointer_cast<utilities::parserUtility::IParserUtility>(found);
    ASSERT_TRUE(parser);
    EXPECT_EQ(parser->parse("JSON_PARSER", "[1]").size(), 1u);
}
