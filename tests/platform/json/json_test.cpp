/*
 * Checks how JSON text becomes a Value and how a Value becomes text again. Text goes in through
 * parse or tryParse: parse turns bad text into null and leaves a trace, while tryParse returns an
 * empty result with a message, so only tryParse tells the word null from an error. Values go out
 * through stringify, whose exact text is compared. Member order, the split between integers and
 * doubles, and the depth limit are the rules held in both directions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Trace.hpp"
#include "platform/json/Json.hpp"

using platform::base::Value;
namespace json = platform::json;

TEST(Json, ReadsValuesKeepingMemberOrder) {
    Value v = json::parse(R"({"z":1,"a":[1,2.5,-3,4294967295,true,null,"t\u00e9\n"],"m":{"y":{},"x":[]}})");
    ASSERT_TRUE(v.isObject());
    const auto& members = v.asObject()->members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].first, "z");
    EXPECT_EQ(members[1].first, "a");
    EXPECT_EQ(members[2].first, "m");
    Value a = v["a"];
    ASSERT_EQ(a.size(), 7u);
    EXPECT_EQ(a.at(0).kind(), Value::Kind::Int);
    EXPECT_DOUBLE_EQ(a.at(1).toNumber(), 2.5);
    EXPECT_EQ(a.at(2).toInt32(), -3);
    EXPECT_DOUBLE_EQ(a.at(3).toNumber(), 4294967295.0);
    EXPECT_TRUE(a.at(4).asBool());
    EXPECT_TRUE(a.at(5).isNull());
    EXPECT_EQ(a.at(6).asString(), "t\xc3\xa9\n");
    EXPECT_TRUE(v["m"]["y"].isObject());
    EXPECT_TRUE(v["m"]["x"].isArray());
}

TEST(Json, WholeNumbersThatFitAreInt32AndAllOthersDoubles) {
    struct Case {
        const char* text;
        Value::Kind kind;
        double value;
    };
    // The cases sit on both sides of the 32-bit borders: 2147483647 is still Int, 2147483648 is
    // Number. The last, 2^64 - 1, has no exact double and is compared as its nearest one.
    for (const Case& c : {Case{"0", Value::Kind::Int, 0.0},
                          Case{"2147483647", Value::Kind::Int, 2147483647.0},
                          Case{"-2147483648", Value::Kind::Int, -2147483648.0},
                          Case{"2147483648", Value::Kind::Number, 2147483648.0},
                          Case{"4294967295", Value::Kind::Number, 4294967295.0},
                          Case{"4294967296", Value::Kind::Number, 4294967296.0},
                          Case{"-2147483649", Value::Kind::Number, -2147483649.0},
                          Case{"18446744073709551615", Value::Kind::Number, 18446744073709551615.0}}) {
        Value v = json::parse(c.text);
        EXPECT_EQ(v.kind(), c.kind) << c.text;
        EXPECT_DOUBLE_EQ(v.toNumber(), c.value) << c.text;
    }
}

TEST(Json, InvalidTextGivesNullAndATrace) {
    for (const char* bad : {"", "{\"a\":", "[1,2", "{a:1}", "[1,]", "01", "\"\\x\"", "1 2", "nul"}) {
        // A new sink for each text makes the count exact: one trace for one failed parse. It is
        // checked before tryParse runs on the same text.
        platform::base::CapturingTraceSink traces;
        EXPECT_TRUE(json::parse(bad).isNull()) << bad;
        EXPECT_EQ(traces.lines().size(), 1u) << bad;
        std::string error;
        EXPECT_FALSE(json::tryParse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    // A present result that holds null, unlike the empty result of a failure.
    auto v = json::tryParse("null");
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isNull());
}

TEST(Json, DeepNestingIsRefusedWithoutCrashing) {
    std::string deep(100000, '[');
    EXPECT_FALSE(json::tryParse(deep));
    // Exactly MAX_DEPTH nested arrays are still accepted, so the limit itself is allowed.
    std::string ok(json::MAX_DEPTH, '[');
    ok += std::string(json::MAX_DEPTH, ']');
    EXPECT_TRUE(json::tryParse(ok));
}

TEST(Json, RepeatedKeyKeepsFirstPlaceAndLastValue) {
    // The second "a" overwrites the value in the slot made by the first, so 3 comes out ahead of
    // "b".
    Value v = json::parse(R"({"a":1,"b":2,"a":3})");
    EXPECT_EQ(json::stringify(v), R"({"a":3,"b":2})");
}

TEST(Json, WritesValues) {
    // An empty Value is left out as a member ("u") but written as null inside an array, where
    // dropping it would shift the later items. NaN has no JSON form and becomes null, a date
    // becomes ISO text and bytes become a list of numbers.
    Value o = Value::object({{"n", 5.0},
                             {"f", 0.1},
                             {"big", 1e21},
                             {"nan", std::nan("")},
                             {"s", "q\"\\\x01"},
                             {"u", Value()},
                             {"l", Value::array({1, Value(), "x"})},
                             {"d", platform::base::Date{0}},
                             {"b", Value::bytes({1, 255})}});
    EXPECT_EQ(json::stringify(o),
              R"({"n":5,"f":0.1,"big":1e+21,"nan":null,"s":"q\"\\\u0001","l":[1,null,"x"],)"
              R"("d":"1970-01-01T00:00:00.000Z","b":[1,255]})");
    // Round trip.
    Value back = json::parse(json::stringify(o));
    EXPECT_EQ(back["s"].asString(), "q\"\\\x01");
}

TEST(Json, CyclesAreCutAtTheDepthLimit) {
    Value o = Value::object();
    // The object now holds itself, so writing it would never end without the depth limit, which
    // puts null in place of the level too deep.
    o.set("self", o);
    std::string s = json::stringify(o);
    EXPECT_NE(s.find("null"), std::string::npos);
    o.asObject()->remove("self");  // break the cycle so it can be freed
}
