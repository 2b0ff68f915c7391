// The did-you-know answer: the unescape, the fields and the values inside
// them.
#include <gtest/gtest.h>

#include "platform/base/Text.hpp"
#include "services/adService/models/AdResultData.hpp"

namespace {

using services::adService::models::AdResultData;
namespace text = platform::base::text;

TEST(Unescape, DecodesBothFormsAndLeavesTheRestAsItIs) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"a%3Eb", "a>b"},
        {"%e9t%C3", "\xC3\xA9t\xC3\x83"},                 // %XX is the character of that code
        {"%u00E9%u20AC", "\xC3\xA9\xE2\x82\xAC"},         // é €
        {"%uD83D%uDE00", "\xF0\x9F\x98\x80"},             // a surrogate pair is one character
        {"%uD83Dx", "\xEF\xBF\xBDx"},                     // a lone half
        {"1+1%", "1+1%"},                                 // "+" stays, a bare "%" stays
        {"%zz%4%u12G4%", "%zz%4%u12G4%"},                 // escapes that are none stay
        {"", ""},
    };
    for (auto& c : cases) EXPECT_EQ(text::unescape(c.in), c.out) << c.in;
}

TEST(AnswerFields, SplitAtEveryArrowAfterTheUnescape) {
    auto f = AdResultData::parseAnswer("url=A>B>C>D>E");
    EXPECT_EQ(f[0], "url=A");
    EXPECT_EQ(f[1], "B");
    EXPECT_EQ(f[2], "C");
    EXPECT_EQ(f[3], "D");
    // An escaped ">" separates too; missing fields are empty.
    f = AdResultData::parseAnswer("url=A%3EB");
    EXPECT_EQ(f[0], "url=A");
    EXPECT_EQ(f[1], "B");
    EXPECT_EQ(f[2], "");
    EXPECT_EQ(f[3], "");
    f = AdResultData::parseAnswer("url=A");
    EXPECT_EQ(f[1] + f[2] + f[3], "");
}

TEST(AnswerFields, ValuesAreFoundByNameBetweenTheirSymbols) {
    const std::string clicked = "oaparams=2__bannerid=7__zoneid=9";
    struct Case {
        std::string field, name, begin, end, value;
    } cases[] = {
        {clicked, "oaparams", "=", "__", "2"},
        {clicked, "bannerid", "=", "__", "7"},
        {clicked, "zoneid", "=", "&", "9"},             // an end symbol that is not there: to the end
        {clicked, "cb", "=", "", ""},                   // a name that is not there
        {"url=http://a/b.png", "url", "=", "", "http://a/b.png"},
        {"xy=1", "xy", "#", "", "xy=1"},                // no begin symbol: from the name on
        {"k&=v", "k", "=", "&", "&="},                  // the end before the begin: the two swap
    };
    for (auto& c : cases)
        EXPECT_EQ(AdResultData::getValue(c.field, c.name, c.begin, c.end), c.value) << c.field << " " << c.name;
}

TEST(AnswerFields, ClickParametersAreTheViewInfoSplitAtStars) {
    AdResultData data(nullptr);
    data.processLoadedData("url=A>B>x*y*z>D");  // not a picture: no load, no service needed
    ASSERT_TRUE(data.getAdClickParams());
    EXPECT_EQ(*data.getAdClickParams(), (std::vector<std::string>{"x", "y", "z"}));
    AdResultData bare(nullptr);
    bare.processLoadedData("url=A");
    EXPECT_FALSE(bare.getAdClickParams());
}

}  // namespace
