/*
 * Checks the dynamic Value type with its conversions, comparisons and shared containers, and the
 * Callback, text and trace helpers beside it. Arrays and objects are shared by reference, so a
 * value can contain itself; conversions and comparisons must still end on such input. The tests
 * that build cycles break them again before leaving, because the reference counts would otherwise
 * never reach zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/base/Callback.hpp"
#include "platform/base/Text.hpp"
#include "platform/base/Trace.hpp"
#include "platform/base/Value.hpp"

using namespace platform::base;

TEST(NumberToString, FollowsTheOneRule) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {5, "5"},           {0.1, "0.1"},        {-0.5, "-0.5"},      {1e21, "1e+21"},
        {1e20, "100000000000000000000"},         {1e-7, "1e-7"},      {0.000001, "0.000001"},
        {123.456, "123.456"}, {1.5e300, "1.5e+300"}, {-0.0, "0"},      {2147483648.0, "2147483648"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {0.30000000000000004, "0.30000000000000004"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberToString(c.v), c.text) << c.text;
}

TEST(Value, NullUndefinedAndEmptyAreDistinct) {
    Value u, n(nullptr), s(""), z(0), a = Value::array();
    EXPECT_TRUE(u.isUndefined());
    EXPECT_TRUE(n.isNull());
    EXPECT_FALSE(s.isNullish());
    EXPECT_FALSE(z.isNullish());
    EXPECT_FALSE(a.isNullish());
    EXPECT_FALSE(u.strictEquals(n));
    // The empty string and 0 both count as false and convert to the same number, but strict
    // comparison keeps their kinds apart. An empty array, in contrast, is truthy.
    EXPECT_FALSE(s.strictEquals(z));
    EXPECT_TRUE(a.truthy());
    EXPECT_FALSE(s.truthy());
    // A null C string becomes the null value, not an empty string.
    EXPECT_EQ(Value(static_cast<const char*>(nullptr)).kind(), Value::Kind::Null);
}

TEST(Value, ConversionsFollowTheRuntime) {
    EXPECT_EQ(Value(std::string(" 12 ")).toNumber(), 12);
    // Surrounding blanks are ignored, but trailing text spoils the whole number; no leading 12 is
    // salvaged.
    EXPECT_TRUE(std::isnan(Value("12px").toNumber()));
    EXPECT_EQ(Value("").toNumber(), 0);
    // Integer conversion wraps modulo 2^32: 4294967297 is 2^32 + 1 and gives 1, and -1 becomes
    // 2^32 - 1 when unsigned. Fractions are cut toward zero and NaN becomes 0.
    EXPECT_EQ(Value(4294967297.0).toInt32(), 1);
    EXPECT_EQ(Value(-1.0).toUInt32(), 4294967295u);
    EXPECT_EQ(Value(3.9).toInt32(), 3);
    EXPECT_EQ(Value(std::numeric_limits<double>::quiet_NaN()).toInt32(), 0);
    EXPECT_EQ(Value(true).toString(), "true");
    EXPECT_EQ(Value(0.1).toString(), "0.1");
    // An undefined element adds no text but keeps its separators, hence the two commas.
    EXPECT_EQ(Value::array({1, Value(), "x"}).toString(), "1,,x");
    // 2^40 does not fit in 32 bits, so the integer is held as a Number, while a small size_t stays
    // a UInt.
    EXPECT_EQ(Value(int64_t(1) << 40).kind(), Value::Kind::Number);
    EXPECT_EQ(Value(size_t(7)).kind(), Value::Kind::UInt);
}

TEST(Value, PlainObjectsKeepOrderAndShareByReference) {
    Value o = Value::object();
    // Keys go in from k39 down to k0, so insertion order differs from sorted order, and key k(39 -
    // i) holds i. That is why k6 is 33 below, and why it must still be found after its neighbour
    // k5 is removed.
    for (int i = 0; i < 40; ++i) o.set("k" + std::to_string(39 - i), i);
    Value alias = o;
    alias.set("k0", "changed");
    EXPECT_EQ(o["k0"].asString(), "changed");
    EXPECT_EQ(o.asObject()->members().front().first, "k39");
    EXPECT_EQ(o.size(), 40u);
    EXPECT_TRUE(o["missing"].isUndefined());
    EXPECT_TRUE(o.asObject()->remove("k5"));
    EXPECT_TRUE(o["k5"].isUndefined());
    EXPECT_EQ(o["k6"].toInt32(), 33);
    Value copy = Value::object();
    for (const auto& [k, v] : *o.asObject()) copy.set(k, v);
    EXPECT_TRUE(o.deepEquals(copy));
    EXPECT_FALSE(o.strictEquals(copy));
}

TEST(Callback, MemberBindingsCompareEqualAndLambdasHaveTheirOwnIdentity) {
    struct T : std::enable_shared_from_this<T> {
        int n = 0;
        void hit(int d) { n += d; }
        void other(int d) { n -= d; }
    };
    auto t = std::make_shared<T>();
    using CB = Callback<void(int)>;
    EXPECT_EQ(CB::bind(t.get(), &T::hit), CB::bind(t.get(), &T::hit));
    EXPECT_NE(CB::bind(t.get(), &T::hit), CB::bind(t.get(), &T::other));
    // The two lambdas look the same but are separate callbacks; a copy keeps the identity of its
    // source, and its hash with it, as hashed containers require.
    auto l1 = CB([](int) {});
    auto l2 = CB([](int) {});
    CB copy = l1;
    EXPECT_EQ(l1, copy);
    EXPECT_NE(l1, l2);
    EXPECT_EQ(l1.hash(), copy.hash());

    CB weak = CB::bindWeak(t, &T::hit);
    // Equality looks at the object and the method, not at whether the binding holds its owner
    // weakly.
    EXPECT_EQ(weak, CB::bind(t.get(), &T::hit));
    weak(3);
    EXPECT_EQ(t->n, 3);
    t.reset();
    weak(3);  // owner gone: nothing happens
}

TEST(Text, SixteenBitPositions) {
    // Positions count UTF-16 units, not bytes: a and é take one each, the emoji two and z one,
    // five in all for eight bytes. The second argument of substr16 is an end position, so (2, 4)
    // is exactly the emoji's two units.
    std::string s = "a\xC3\xA9\xF0\x9F\x98\x80z";  // a é 😀 z
    EXPECT_EQ(text::length16(s), 5u);
    EXPECT_EQ(text::substr16(s, 1, 2), "\xC3\xA9");
    EXPECT_EQ(text::substr16(s, 2, 4), "\xF0\x9F\x98\x80");
    EXPECT_EQ(text::unitAt(s, 4), u'z');
    EXPECT_EQ(text::toUtf8(text::toUtf16(s)), s);
    // A byte that is not valid UTF-8 becomes one replacement character instead of an error.
    EXPECT_EQ(text::toUtf16("\xFF"), std::u16string(1, u'\xFFFD'));
}

TEST(Text, HexDigitValues) {
    // Besides real digits, the table holds the direct neighbours of the digit and letter ranges,
    // such as '/' before '0' and '`' before 'a', plus a fullwidth digit. The last entry would be
    // negative if read as a signed int, which a check of the upper bound alone would let through.
    for (auto [c, v] : std::vector<std::pair<char32_t, int>>{{U'0', 0}, {U'9', 9}, {U'a', 10}, {U'F', 15}, {U'f', 15},
                                                            {U'g', -1}, {U'G', -1}, {U'/', -1}, {U':', -1}, {U'@', -1},
                                                            {U'`', -1}, {0, -1}, {U'\uFF11', -1}, {0xFFFFFFE1u, -1}})
        EXPECT_EQ(text::hexDigitValue(c), v) << static_cast<uint32_t>(c);
}

TEST(Trace, CapturingSinkSeesEachTextOnce) {
    CapturingTraceSink sink;
    trace("[x] one");
    trace("two");
    ASSERT_EQ(sink.lines().size(), 2u);
    EXPECT_EQ(sink.lines()[0], "[x] one");
    EXPECT_EQ(sink.count("o"), 2u);
}

TEST(Value, ArrayThatHoldsItselfIsWrittenOnce) {
    Value a = Value::array({1, 2});
    a.push(a);
    // The inner occurrence of the array adds empty text, which leaves the trailing comma.
    EXPECT_EQ(a.toString(), "1,2,");
    a.asArray()->clear();  // let the cycle go
    Value deep = Value::array();
    Value cur = deep;
    for (int i = 0; i < 1000; ++i) {
        Value next = Value::array();
        cur.push(next);
        cur = next;
    }
    EXPECT_EQ(deep.toString(), "");  // deep nesting ends instead of overflowing
}

TEST(Value, ValuesThatHoldThemselvesCompareDeeply) {
    // Two arrays that each hold themselves, and two that differ past the cycle.
    Value a = Value::array({1}), b = Value::array({1}), c = Value::array({2});
    a.push(a);
    b.push(b);
    c.push(c);
    // Comparing the second elements leads back to the same pair a and b, so a plain recursion
    // would never return. The pair counts as equal unless a difference turns up elsewhere, as 1
    // against 2 does for c.
    EXPECT_TRUE(a.deepEquals(b));
    EXPECT_FALSE(a.deepEquals(c));
    Value o = Value::object({{"n", Value(1)}}), p = Value::object({{"n", Value(1)}});
    o.set("self", o);
    p.set("self", p);
    EXPECT_TRUE(o.deepEquals(p));
    p.set("n", Value(2));
    EXPECT_FALSE(o.deepEquals(p));
    for (Value* v : {&a, &b, &c}) v->asArray()->clear();  // let the cycles go
    o.set("self", Value());
    p.set("self", Value());
}

TEST(Value, ConversionsOfValuesThatHoldThemselvesEnd) {
    // [itself] as a number: the text conversion gives "" for it, so 0.
    Value self = Value::array();
    self.push(self);
    EXPECT_EQ(self.toNumber(), 0);
    EXPECT_EQ(self.toInt32(), 0);
    EXPECT_EQ(self.toString(), "");
    Value deep = Value::array({Value(5)});
    for (int i = 0; i < 10; ++i) deep = Value::array({deep});
    // An array with a single element has that element's text, so eleven levels around 5 still read
    // as "5" and convert to 5.
    EXPECT_EQ(deep.toNumber(), 5);
    self.asArray()->clear();

    // Sixty levels, each holding the one below twice: 2^60 paths, but each
    // shared level is converted once and the whole text is bounded.
    Value shared = Value::array({Value("x")});
    for (int i = 0; i < 60; ++i) shared = Value::array({shared, shared});
    std::string text = shared.toString();
    EXPECT_LE(text.size(), platform::base::kMaxArrayText);
    EXPECT_EQ(text.substr(0, 7), "x,x,x,x");
    Value small = Value::array({Value("a")});
    // The right side still uses the old small, so this shares without forming a cycle: ["a"],
    // ["a"] and [["a"], 1] give "a", "a" and "a,1". A repeated array must be written again each
    // time; only one that is inside itself is left blank.
    small = Value::array({small, small, Value::array({small, Value(1)})});
    EXPECT_EQ(small.toString(), "a,a,a,1");
}
