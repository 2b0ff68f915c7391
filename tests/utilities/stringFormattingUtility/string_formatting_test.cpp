/*
 * Pins the edge cases of the string formatting utility: padding, trimming, cutting, replacing,
 * capitalizing, filling placeholders and two ways of decoding percent-encoded text. Most tests
 * call a plain utility object directly, which shows that these methods need neither a core nor any
 * init call. The last test alone registers the utility with a Core and takes it through its start.
 */
#include <gtest/gtest.h>

#include "core/Core.hpp"
#include "utilities/stringFormattingUtility/StringFormattingUtility.hpp"

using utilities::stringFormattingUtility::IStringFormattingUtility;
using utilities::stringFormattingUtility::StringFormattingUtility;
using platform::base::Value;

struct StringFormatting : ::testing::Test {
    StringFormattingUtility u;
};

TEST_F(StringFormatting, Padding) {
    // The number is how many times the pad text is repeated, not a target width: "ab" twice before
    // "x" gives "ababx". Zero and negative counts add nothing, and the default pad is a space.
    EXPECT_EQ(u.lpad("7", 2, "0"), "007");
    EXPECT_EQ(u.lpad("x", 2, "ab"), "ababx");
    EXPECT_EQ(u.rpad("ab", 3), "ab   ");
    EXPECT_EQ(u.lpad("x", -1), "x");
    EXPECT_EQ(u.rpad("x", 0, "-"), "x");
}

TEST_F(StringFormatting, TrimmingTouchesSpacesOnly) {
    EXPECT_EQ(u.trim("  a b  "), "a b");
    EXPECT_EQ(u.trim("\ta "), "\ta");
    EXPECT_EQ(u.ltrim("  a  "), "a  ");
    // The newline is not a space, so it shields the space before it and nothing is cut.
    EXPECT_EQ(u.rtrim("  a \n"), "  a \n");
    EXPECT_EQ(u.trim("   "), "");
}

TEST_F(StringFormatting, ComparingAndCutting) {
    EXPECT_TRUE(u.isEqual("abc", "abc"));
    EXPECT_FALSE(u.isEqual("abc", "ABC"));
    // Ignoring case has to work beyond ASCII: é matches É.
    EXPECT_TRUE(u.isEqual("Café", "CAFÉ", true));
    EXPECT_EQ(u.stringBefore("key=value", "="), "key");
    EXPECT_EQ(u.stringAfter("key=value", "="), "value");
    EXPECT_EQ(u.stringBefore("a=b=c", "="), "a");
    EXPECT_EQ(u.stringAfter("a=b=c", "="), "b=c");
    // Without the separator the whole text counts as before it and nothing as after it.
    EXPECT_EQ(u.stringBefore("keyvalue", "="), "keyvalue");
    EXPECT_EQ(u.stringAfter("keyvalue", "="), "");
}

TEST_F(StringFormatting, ReplacingAndRemoving) {
    struct Case { const char* in; const char* from; const char* to; const char* out; };
    // Matches are taken left to right without overlap: in "aaa" the first two letters become "b"
    // and the last "a" stays. An empty search text puts the replacement between characters, not
    // bytes, so the two-byte é is not torn apart, and nothing is added at either end.
    for (const Case& c : std::initializer_list<Case>{{"aaa", "aa", "b", "ba"},
                                                     {"abc", "", "-", "a-b-c"},
                                                     {"éa", "", "|", "é|a"},
                                                     {"", "", "-", ""},
                                                     {"a.b.c", ".", "::", "a::b::c"},
                                                     {"abc", "x", "y", "abc"}}) {
        EXPECT_EQ(u.replace(c.in, c.from, c.to), c.out) << c.in;
    }
    EXPECT_EQ(u.remove("a-b-c", "-"), "abc");
}

TEST_F(StringFormatting, Capitalizing) {
    EXPECT_EQ(u.capitalize("hello  world"), "Hello  world");
    // With true, a letter after any space is raised, and the double space is kept as it is.
    EXPECT_EQ(u.capitalize("hello  world", true), "Hello  World");
    EXPECT_EQ(u.capitalize(" x", true), " X");
    EXPECT_EQ(u.capitalize("élan"), "Élan");
    EXPECT_EQ(u.capitalize(""), "");
}

TEST_F(StringFormatting, ParametersAreFilledInMapOrder) {
    Value params = Value::object({{"n", 5}, {"item", "hat"}});
    EXPECT_EQ(u.replaceWithParameters("[n] for [item]", params), "5 for hat");
    EXPECT_EQ(u.replaceWithParameters("none", Value::object({{"k", "v"}})), "none");
    // A value holding a later key's placeholder is filled too; an earlier one is not.
    Value chained = Value::object({{"a", "[b]"}, {"b", "x"}, {"c", "[a]"}});
    // The keys are applied one after another: "[a] [c]" becomes "[b] [c]", then "x [c]", then "x
    // [a]". By then the turn of a is over, so its placeholder stays.
    EXPECT_EQ(u.replaceWithParameters("[a] [c]", chained), "x [a]");
    EXPECT_EQ(u.replaceWithParameters("[n]", Value::object({{"n", 0.5}})), "0.5");
    // Null parameters leave the text as it is.
    EXPECT_EQ(u.replaceWithParameters("[n]", nullptr), "[n]");
}

TEST_F(StringFormatting, DecodingServerTexts) {
    struct Case { const char* in; const char* out; };
    // Escapes are read as UTF-8 bytes, so %C3%A9 makes one é. A plain "+" becomes a space but %2B
    // gives a real plus, so pluses must be turned before the escapes are decoded.
    for (const Case& c : std::initializer_list<Case>{
             {"1%2B1+is+2", "1+1 is 2"},
             {"caf%C3%A9", "café"},
             {"%F0%9F%98%80", "😀"},
             {"100%", "100%"},           // escape without digits stays
             {"%zz%4", "%zz%4"},
             {"caf%E9", "caf%E9"},        // not UTF-8: kept as written
             {"%C3%28", "%C3("},          // broken sequence: the lead byte stays written
             {"%ED%A0%80", "%ED%A0%80"}}) // an encoded surrogate is no character
        EXPECT_EQ(u.decodeEncodedString(c.in), c.out) << c.in;
}

TEST_F(StringFormatting, DecodingPhpTexts) {
    struct Case { const char* in; const char* out; };
    // Here each %XX is a character code by itself, so %E9 alone is é, which the decoder above
    // leaves as written. %u takes exactly four hex digits, leaving the 5 after the euro sign, and
    // two surrogate halves join into one character. Escapes with too few digits stay.
    for (const Case& c : std::initializer_list<Case>{{"caf%E9+au+lait", "café au lait"},
                                                     {"100%", "100%"},
                                                     {"%u20AC5", "€5"},
                                                     {"%uD83D%uDE00", "😀"},
                                                     {"%u12", "%u12"},
                                                     {"%4", "%4"},
                                                     {"a%2Bb", "a+b"}})
        EXPECT_EQ(u.formatPHPEncodedString(c.in), c.out) << c.in;
}

TEST(StringFormattingUtilityContent, FoundByItsInterfaceWithItsVersion) {
    auto core = std::make_shared<core::Core>();
    auto u = std::make_shared<StringFormattingUtility>();
    core->utilities["StringFormattingUtility"] = u;
    u->setBaseProperties(core.get(), "StringFormattingUtility", 2);
    // The addresses are compared as interface pointers because a base class may sit at another
    // address than the object itself.
    EXPECT_EQ(core->getInstanceByInterface<IStringFormattingUtility>().get(),
              static_cast<IStringFormattingUtility*>(u.get()));
    EXPECT_EQ(u->utilityVersion(),
              "1.1.0 - Replaced getInstanceByInterface() with ServiceUtilityAccess class. Recompiled without external "
              "libraries, debug = false.");
    bool ready = false;
    // The callback is set before the init calls so that a ready signal sent during either of them
    // is caught.
    u->setReadyCallBack(core::interfaces::ReadyCallback([&](const std::string&) { ready = true; }));
    u->coreInit();
    u->init();
    EXPECT_TRUE(ready);
}
