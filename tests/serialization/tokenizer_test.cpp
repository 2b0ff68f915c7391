/*
 * Feeds short texts to two related tokenizers and the decoders built on them. The strict variant
 * turns entries and nested blocks into a JSON-like object and throws a parse error with message,
 * text and position. The lenient one reads a list of names from a URL query and turns faults into
 * tokens or an early end. Both decoders do their work in the constructor, and getValue() only
 * hands over the result, so errors and traces appear at construction.
 */
#include <gtest/gtest.h>

#include "platform/base/Text.hpp"
#include "platform/base/Trace.hpp"
#include "platform/json/Json.hpp"
#include "serialization/ads/AdsDecoder.hpp"
#include "serialization/ads/AdsTokenizer.hpp"
#include "serialization/hamster/HampsterDecoder.hpp"
#include "serialization/hamster/HampsterParseError.hpp"
#include "serialization/hamster/HampsterTokenizer.hpp"

using namespace serialization;
using platform::json::stringify;
using serialization::hamster::HampsterDecoder;
using serialization::hamster::HampsterParseError;

namespace {
// Compares as JSON text, which also pins the order of the keys.
std::string hampster(std::string_view text) { return stringify(HampsterDecoder(text).getValue()); }
}  // namespace

TEST(HampsterDecoder, ReadsEntries) {
    struct Case {
        const char* text;
        const char* json;
    };
    // A bare word gets null, and a block is appended to an array under its name, even when it
    // occurs once. A repeated plain value replaces the earlier one. A surplus "}" ends the
    // reading, while a missing one is accepted at the end of the input.
    const Case cases[] = {
        {"age = 7 active = true note = null", R"({"age":7,"active":true,"note":null})"},
        {"name = \"Tumlet\" ratio = -1.5e2 tiny = 0.25", R"({"name":"Tumlet","ratio":-150,"tiny":0.25})"},
        {"pet { kind = 1 } pet { kind = 2 }", R"({"pet":[{"kind":1},{"kind":2}]})"},
        {"a b c = 1", R"({"a":null,"b":null,"c":1})"},
        {"opts { verbose }", R"({"opts":[{"verbose":null}]})"},
        {"x = 1 flag", R"({"x":1,"flag":null})"},
        {"", "{}"},
        {"  // a note\n /* block\n note */ ;; \t", "{}"},
        {"a { }", R"({"a":[{}]})"},
        {"a { } b = 1", R"({"a":[{}],"b":1})"},
        {"x = 1 } y = 2", R"({"x":1})"},
        {"a { b = 1", R"({"a":[{"b":1}]})"},
        {"x = 1 x = 2", R"({"x":2})"},
        {"x = { y = 1", R"({"y":1})"},           // "=" followed by an operator stores nothing
        {"x = 1 y =", R"({"x":1})"},             // a missing value stores nothing
        {"v1.2_<a>b = 3", R"({"v1.2_<a>b":3})"}, // words hold characters outside the ending set
        {"a = 1 // note\nb = 2 /* c */ c = 3", R"({"a":1,"b":2,"c":3})"},
        {"n = 5 n { k = 1 }", R"({"n":[{"k":1}]})"},
        {"a { b { c = 1 } } a { }", R"({"a":[{"b":[{"c":1}]},{}]})"},
        {", 5 \"s\" = [ ] a = 1", R"({"a":1})"},  // stray tokens are passed over
    };
    for (const Case& c : cases) EXPECT_EQ(hampster(c.text), c.json) << c.text;
}

TEST(HampsterDecoder, UnescapesStrings) {
    // a \t b \u0041 -> a, tab, b, A
    EXPECT_EQ(HampsterDecoder("s = \"a\\tb\\u0041\"").getValue()["s"].asString(), "a\tbA");
    // An unknown escape is kept whole, backslash included.
    EXPECT_EQ(HampsterDecoder("s = \"q\\qz\"").getValue()["s"].asString(), "q\\qz");
    EXPECT_EQ(HampsterDecoder(R"(s = "\"\\\/\n\r\f\b")").getValue()["s"].asString(), "\"\\/\n\r\f\b");
    // The second backslash belongs to the escape, so the quote after it closes the string. Read
    // wrongly, the string would swallow t.
    EXPECT_EQ(HampsterDecoder(R"(s = "a\\" t = 1)").getValue()["t"].toNumber(), 1);
    // The last two escapes are a surrogate pair, which must be joined into one character of four
    // UTF-8 bytes.
    EXPECT_EQ(HampsterDecoder(R"(s = "\u00e9\ud83d\ude00")").getValue()["s"].asString(), "\xc3\xa9\xf0\x9f\x98\x80");
}

TEST(HampsterDecoder, RaisesErrorsWithMessageAndLocation) {
    struct Case {
        const char* text;
        const char* message;
        int location;
    };
    // The location is where the reader stands after the character it refused. In "n = 07" the 7
    // has index 5, so 6 is reported. Faults at the end of the input point one past its length, and
    // string faults point just behind the opening quote.
    const Case cases[] = {
        {"n = 07", "A digit cannot immediately follow 0", 6},
        {"n = 1.", "Expecting a digit", 7},
        {"n = -x", "Expecting a digit", 6},
        {"a = .5", "Unexpected . encountered", 5},
        {"a = (", "Unexpected ( encountered", 5},
        {"a /b", "Unexpected b encountered (expecting '/' or '*' )", 4},
        {"a /* never closed", "Multi-line comment not closed", 18},
        {"n = 1e", "Scientific notation number needs exponent value", 7},
        {"n = 1e+", "Scientific notation number needs exponent value", 8},
        {"n = 1e400", "Number Infinity is not valid!", 10},
        {"s = \"abc", "Unterminated string literal", 5},
        {"s = \"x\\u00\"", "Unexpected end of input.  Expecting 4 hex digits after \\u.", 5},
        {"s = \"x\\u00zz\"", "Excepted a hex digit, but found: z", 5},
        // Positions count 16-bit units: the emoji is two.
        {"s = \"\xf0\x9f\x98\x80\" x = .5", "Unexpected . encountered", 14},
    };
    for (const Case& c : cases) {
        try {
            HampsterDecoder d(c.text);
            // Reached only if the constructor did not throw. Without this line, a text that is
            // accepted would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const HampsterParseError& e) {
            EXPECT_EQ(e.message(), c.message) << c.text;
            EXPECT_EQ(e.location, c.location) << c.text;
            EXPECT_EQ(e.text, c.text);
            EXPECT_EQ(e.name(), "HampsterParseError");
        }
    }
}

// With 100000 open blocks, one level of recursion for each could exhaust the stack, so the nesting
// has to end in a parse error first.
TEST(HampsterDecoder, DeepBlocksAreAnErrorNotACrash) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "a{";
    EXPECT_THROW(HampsterDecoder{deep}, HampsterParseError);
}

TEST(Tokenizer, StreamOffersLookAheadAndRemoval) {
    hamster::HampsterTokenizer t;
    t.tokenize("a = \"s\" b { c } : [ ] , * > 1.5 true");
    // The index counts from 0: a, "=", then the string. Looking ahead removes nothing, since the
    // loop below still sees the whole stream.
    ASSERT_TRUE(t.lookUpNextToken(2));
    EXPECT_EQ(t.lookUpNextToken(2)->type, Token::STRING);
    EXPECT_FALSE(t.lookUpNextToken(t.tokenStream.size()));
    std::vector<std::string> kinds;
    while (auto tok = t.getNextToken()) kinds.push_back(tok->type + ":" + tok->value.toString());
    // The bare word c is followed by an added "=" and null, so the decoder meets the same pattern
    // as for a written assignment. The word b gets no such pair because a block follows it.
    EXPECT_EQ(platform::base::text::join(kinds, " "),
              "IDENTIFIER:a OPERATOR:= STRING:s IDENTIFIER:b OPERATOR:{ IDENTIFIER:c OPERATOR:= KEYWORD:null "
              "OPERATOR:} OPERATOR:: OPERATOR:[ OPERATOR:] OPERATOR:, OPERATOR:* OPERATOR:> NUMBER:1.5 KEYWORD:true");
    EXPECT_FALSE(t.getNextToken());
}

TEST(Tokenizer, LenientVariantTakesBadCharactersAsEmptyTokens) {
    ads::AdsTokenizer t;
    t.tokenize("a(b>\x01>07>\"open");
    std::vector<std::string> kinds;
    for (const Token& tok : t.tokenStream) kinds.push_back(tok.type + ":" + tok.value.toString());
    // "a(b" is one word (only ">" ends one); \x01 gives an empty-kind token;
    // 07 reads as 0 then 7; the unterminated string runs to the end.
    EXPECT_EQ(platform::base::text::join(kinds, " "),
              "IDENTIFIER:a(b OPERATOR:> :null OPERATOR:> NUMBER:0 NUMBER:7 OPERATOR:> STRING:open");
}

TEST(AdsDecoder, ReadsTheNamesOfTheUrlVariable) {
    struct Case {
        const char* query;
        const char* json;
    };
    // Only words become names. The number in "123abc" is split off and skipped, as are keywords,
    // while a number that cannot be read ends the list and keeps the names before it.
    const Case cases[] = {
        {"url=first%20ad%3Esecond", R"(["first ad","second"])"},
        {"url=123abc>x", R"(["abc","x"])"},
        {"a=1&url=one%3Etrue%3Etwo&b=2", R"(["one","two"])"},  // keywords are passed over
        {"url=a>1e999>b", R"(["a"])"},                          // no finite number: the list ends
        {"url=a>-", R"(["a"])"},
        {"nothing=here", "[]"},
        {"", "[]"},
        {"url=%ZZ>\"x", R"(["ZZ"])"},  // "%" starts no token; the open string is no name
    };
    for (const Case& c : cases) {
        // A fresh sink for each query, so the check for exactly one line is not affected by
        // earlier decoders.
        platform::base::CapturingTraceSink traces;
        EXPECT_EQ(stringify(ads::AdsDecoder(c.query).getValue()), c.json) << c.query;
        EXPECT_EQ(traces.lines().size(), 1u);
    }
    platform::base::CapturingTraceSink traces;
    ads::AdsDecoder d("url=first%20ad%3Esecond");
    // The traced text is already percent-decoded and cut down to the url value, as it stands
    // before it is split into names.
    EXPECT_TRUE(traces.contains("[AdsDecoder ] decodedStr = first ad>second"));
}
