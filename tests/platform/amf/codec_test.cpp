/*
 * Tests the AMF3 and AMF0 codec against hand-written bytes. goldens() is the shared table: the
 * encoder must write each vector, the decoder must read it and re-encode to the same bytes, and an
 * outside dissector must see the expected tokens. The other tests cover record setters, shared
 * references and cycles, further forms of the format, malformed input and generic objects. Records
 * are held by shared pointers, so a test that builds or decodes a cycle must break it, and the
 * AmfCodec fixture registers the alias that makes TNode travel as test.Node.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>

#include "platform/amf/Amf.hpp"
#include "platform/base/Trace.hpp"
#include "support/AmfDissector.hpp"
#include "support/HexBytes.hpp"
#include "TestRecords.hpp"

using namespace platform;
using base::Value;
using testsupport::toHex;
using amftest::TNode;

namespace {

amf::Bytes hex(std::string_view s) { return testsupport::fromHex(s); }
// "test.Node" with its three sealed member names, as first written.
constexpr const char* kNodeTraits = "0a 33 13 74 65 73 74 2e 4e 6f 64 65 09 6e 61 6d 65 0b 63 6f 75 6e 74 09 6e 65 78 74";

std::shared_ptr<TNode> node(const char* name, int32_t count) {
    auto n = std::make_shared<TNode>();
    if (name) n->setName(std::string(name));
    n->setCount(count);
    return n;
}

std::string utcDate(double ms) {
    // Cuts to whole seconds, which is why the fraction in the format can be fixed text. 1.5e12 ms
    // becomes 1500000000 s, printed as "Jul 14, 2017 02:40:00.000000000 UTC".
    std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%b %d, %Y %H:%M:%S.000000000 UTC", &tm);
    return buf;
}

// A golden vector: the value, its exact AMF3 bytes (written by hand from
// the format), and what the independent dissector reads in them, up to the
// point where that dissector stops following the format.
struct Golden {
    const char* name;
    // A function rather than a stored value, so that each test builds its own records and can
    // unlink them without changing another test's.
    std::function<Value()> value;
    std::string bytes;
    std::vector<std::string> dissected;
};

// Strings, objects and traits are each numbered from 0 in the order they first appear. A length is
// shifted left by one with the low bit set, so 3 bytes give 07; a clear low bit means a reference,
// so the second "ab", string 1, is 02. The empty string is never numbered. In a trait header the
// next bit up marks an inline trait: 33 is three sealed members (3 << 4 | 3), and 0a 01 is a new
// object using trait 0.
std::vector<Golden> goldens() {
    return {
        {"int29 limits and beyond",
         [] {
             // The first three bytes carry seven bits each, with the top bit meaning more follows,
             // and a fourth byte carries eight: 128 is 81 00. The range is -2^28 to 2^28 - 1, so
             // 268435456 and -268435457 are written as doubles. -1 is written as its low 29 bits,
             // which the dissector shows unsigned as 536870911.
             return Value::array({Value(0), Value(127), Value(128), Value(16383), Value(16384), Value(2097151),
                                  Value(2097152), Value(268435455), Value(-1), Value(-268435456),
                                  Value(268435456), Value(int64_t(-268435457))});
         },
         "09 19 01 04 00 04 7f 04 81 00 04 ff 7f 04 81 80 00 04 ff ff 7f 04 80 c0 80 00 04 bf ff ff ff "
         "04 ff ff ff ff 04 c0 80 80 00 05 41 b0 00 00 00 00 00 00 05 c1 b0 00 00 01 00 00 00",
         {"array:12", "int:0", "int:127", "int:128", "int:16383", "int:16384", "int:2097151", "int:2097152",
          "int:268435455", "int:536870911", "int:268435456", "double:268435456", "double:-268435457"}},
        {"doubles with NaN kept",
         [] {
             return Value::array({Value(std::numeric_limits<double>::quiet_NaN()), Value(-0.5),
                                  Value(std::numeric_limits<double>::infinity())});
         },
         "09 07 01 05 7f f8 00 00 00 00 00 00 05 bf e0 00 00 00 00 00 00 05 7f f0 00 00 00 00 00 00",
         {"array:3", "double:nan", "double:-0.5", "double:inf"}},
        {"unicode strings and string references",
         [] { return Value::array({Value("h\xc3\xa9llo \xe4\xb8\x96"), Value("ab"), Value("ab"), Value("")}); },
         "09 09 01 06 15 68 c3 a9 6c 6c 6f 20 e4 b8 96 06 05 61 62 06 02 06 01",
         {"array:4", "str:h\xc3\xa9llo \xe4\xb8\x96", "str:ab", "strref:1", "str:"}},
        {"booleans, null, undefined",
         [] { return Value::array({Value(true), Value(false), Value(nullptr), Value()}); },
         "09 09 01 03 02 01 00",
         {"array:4", "true", "false", "null", "undefined"}},
        {"date", [] { return Value(base::Date{1.5e12}); }, "08 01 42 75 d3 ef 79 80 00 00",
         {"date:" + utcDate(1.5e12)}},
        {"anonymous dynamic object",
         [] { return Value::object({{"a", Value(1)}, {"b", Value("x")}, {"c", Value(nullptr)}}); },
         "0a 0b 01 03 61 04 01 03 62 06 03 78 03 63 01 01",
         {"object", "class:", "name:a", "int:1", "name:b", "str:x", "name:c", "null"}},
        {"typed objects sharing one trait",
         [] { return Value::array({Value(node("n", 1)), Value(node(nullptr, -1))}); },
         std::string("09 05 01 ") + kNodeTraits + " 06 03 6e 04 01 01 0a 01 01 04 ff ff ff ff 01",
         {"array:2", "object", "class:test.Node", "name:name", "name:count", "name:next", "str:n", "int:1", "null",
          "traitref:0"}},
        {"one record twice",
         [] {
             // The array is object 0 and the record object 1, so the second element is only the
             // reference 0a 02.
             auto n = node(nullptr, 2);
             return Value::array({Value(n), Value(n)});
         },
         std::string("09 05 01 ") + kNodeTraits + " 01 04 02 01 0a 02",
         {"array:2", "object", "class:test.Node", "name:name", "name:count", "name:next", "null", "int:2", "null",
          "objref:1"}},
        {"a record that refers to itself",
         [] {
             // The record is numbered before its members are written, which lets next point back
             // to it as 0a 00, object 0.
             auto n = node("a", 0);
             n->setNext(n);
             return Value(n);
         },
         std::string(kNodeTraits) + " 06 03 61 04 00 0a 00",
         {"object", "class:test.Node", "name:name", "name:count", "name:next", "str:a", "int:0", "objref:0"}},
        {"byte array", [] { return Value::bytes({0x01, 0x02, 0xff}); }, "0c 07 01 02 ff", {"bytes:01:02:ff"}},
    };
}

void expectPrefix(const std::vector<std::string>& got, const std::vector<std::string>& want, const char* what) {
    // Leaves this helper early, since the loop indexes got by the length of want. Tokens beyond
    // want are ignored, because the list for a vector may stop before the dissector's output does.
    ASSERT_GE(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(testsupport::amfTokenEquals(got[i], want[i])) << what << " token " << i
                                                                                        << ": " << got[i] << " != "
                                                                                        << want[i];
}

// Breaks the cycles a test made, so that the records are freed.
void unlink(const Value& v) {
    // Clears only the next of records met directly or inside arrays, so it does not walk along a
    // chain. An array that contains itself must not be passed, as the recursion would not end.
    if (auto n = v.asRefOf<TNode>()) n->setNext(nullptr);
    if (v.isArray())
        for (const auto& e : *v.asArray()) unlink(e);
}

class AmfCodec : public ::testing::Test {
protected:
    // The alias registry is a single shared instance, so TearDown() resets it and no alias
    // registered in one test reaches the next.
    void SetUp() override { amftest::registerTestAliases(); }
    void TearDown() override { amf::ClassAliasRegistry::instance().resetForTests(); }
};

}  // namespace

TEST_F(AmfCodec, EncoderWritesTheGoldenVectors) {
    for (const auto& g : goldens()) {
        Value v = g.value();
        EXPECT_EQ(toHex(amf::encodeAmf3(v)), toHex(hex(g.bytes))) << g.name;
        unlink(v);
    }
}

TEST_F(AmfCodec, DecoderReadsTheGoldenVectors) {
    for (const auto& g : goldens()) {
        Value want = g.value();
        // Re-encoding checks more than the values: a record that occurs twice must come back as
        // one object, or the second would be written in full instead of as 0a 02.
        auto got = amf::decodeAmf3(hex(g.bytes));
        ASSERT_TRUE(got.ok()) << g.name << ": " << got.error;
        // Records compare by their properties; the rest structurally.
        EXPECT_EQ(toHex(amf::encodeAmf3(got.value)), toHex(hex(g.bytes))) << g.name;
        // size() is tested first so that at(0) is not called on an empty array. The vector with
        // NaN does reach deepEquals(), which therefore has to treat two NaNs as equal.
        if (!want.isRef() && !(want.isArray() && want.size() && want.at(0).isRef())) {
            EXPECT_TRUE(got.value.deepEquals(want)) << g.name;
        }
        unlink(want);
        unlink(got.value);
    }
}

TEST_F(AmfCodec, IndependentDissectorConfirmsTheGoldenVectors) {
    if (!testsupport::amfDissectorAvailable()) GTEST_SKIP() << "tshark/text2pcap not installed; run scripts/setup";
    auto gs = goldens();
    std::vector<testsupport::AmfFrame> frames;
    for (const auto& g : gs) {
        // Each vector travels as the body of its own reply frame, so that a
        // construct the dissector misreads cannot spill into the next case.
        amf::Bytes body = hex(g.bytes);
        // The reply envelope: version 3, no headers, one body, the target /1/onResult and the
        // response "null", both preceded by a two-byte length.
        amf::Bytes packet = hex("00 03 00 00 00 01 00 0b 2f 31 2f 6f 6e 52 65 73 75 6c 74 00 04 6e 75 6c 6c");
        // The body length counts the 0x11 marker, which switches from AMF0 to AMF3, and is written
        // high byte first. The byte array vector has 5 bytes, so its length is 6: 00 00 00 06.
        uint32_t len = static_cast<uint32_t>(body.size() + 1);
        for (int s = 24; s >= 0; s -= 8) packet.push_back(static_cast<uint8_t>(len >> s));
        packet.push_back(0x11);
        packet.insert(packet.end(), body.begin(), body.end());
        frames.push_back({packet, false});
    }
    std::vector<std::vector<std::string>> tokens;
    std::string error;
    ASSERT_TRUE(testsupport::dissectAmf(frames, tokens, error)) << error;
    for (size_t i = 0; i < gs.size(); ++i) {
        std::vector<std::string> want = {"version:3", "target:/1/onResult", "response:null"};
        want.insert(want.end(), gs[i].dissected.begin(), gs[i].dissected.end());
        expectPrefix(tokens[i], want, gs[i].name);
    }
}

TEST_F(AmfCodec, TypedObjectsBecomeRecordsFilledThroughTheirSetters) {
    auto got = amf::decodeAmf3(hex(std::string("09 05 01 ") + kNodeTraits + " 06 03 6e 04 01 01 0a 01 01 04 ff ff ff ff 01"));
    ASSERT_TRUE(got.ok()) << got.error;
    auto a = got.value.at(0).asRefOf<TNode>(), b = got.value.at(1).asRefOf<TNode>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getName(), std::optional<std::string>("n"));
    EXPECT_EQ(a->getCount(), 1);
    EXPECT_FALSE(b->getName().has_value());  // null stays null
    EXPECT_EQ(b->getCount(), -1);
    EXPECT_NE(a, b);
}

TEST_F(AmfCodec, SharedRecordsAndCyclesSurviveARoundTrip) {
    auto a = node("a", 1), b = node("b", 2);
    a->setNext(b);
    b->setNext(a);
    auto got = amf::decodeAmf3(amf::encodeAmf3(Value::array({Value(a), Value(b), Value(a)})));
    ASSERT_TRUE(got.ok()) << got.error;
    auto a2 = got.value.at(0).asRefOf<TNode>(), b2 = got.value.at(1).asRefOf<TNode>();
    ASSERT_TRUE(a2 && b2);
    EXPECT_EQ(got.value.at(2).asRef(), got.value.at(0).asRef());
    EXPECT_EQ(a2->getNext(), b2);
    EXPECT_EQ(b2->getNext(), a2);
    EXPECT_EQ(*b2->getName(), "b");
    // Two cycles exist by now, the original and the decoded one, and shared pointers would keep
    // both alive.
    a->setNext(nullptr);
    b->setNext(nullptr);
    a2->setNext(nullptr);
    b2->setNext(nullptr);
}

TEST_F(AmfCodec, SetterCoercionFollowsThePropertyKind) {
    // count from a double wraps to 32 bits, name from a number becomes text,
    // next refuses a plain object and keeps its default.
    Value obj = Value::object({{"x", Value(1)}});
    auto n = std::make_shared<TNode>();
    EXPECT_TRUE(n->setProperty("count", Value(4294967297.0)));
    EXPECT_EQ(n->getCount(), 1);
    EXPECT_TRUE(n->setProperty("name", Value(2.5)));
    EXPECT_EQ(*n->getName(), "2.5");
    EXPECT_FALSE(n->setProperty("next", obj));
    EXPECT_EQ(n->getNext(), nullptr);
    EXPECT_TRUE(n->setProperty("name", Value(nullptr)));
    EXPECT_FALSE(n->getName().has_value());
    EXPECT_TRUE(n->setProperty("count", Value(nullptr)));  // a NULL column gives 0
    EXPECT_EQ(n->getCount(), 0);
    // Read-only and write-only properties are no traits.
    EXPECT_FALSE(n->setProperty("label", Value("x")));
    EXPECT_TRUE(n->setProperty("secret", Value(7)));
    EXPECT_EQ(n->secretValue(), 7);
    // A write-only property reads as undefined, although the 7 was stored.
    EXPECT_TRUE(n->getProperty("secret").isUndefined());
    std::vector<std::string> traits;
    for (auto* f : TNode::descriptor().traits()) traits.push_back(f->name);
    EXPECT_EQ(traits, (std::vector<std::string>{"name", "count", "next"}));
}

TEST_F(AmfCodec, UnknownAliasesArePlainObjectsTracedOnce) {
    base::CapturingTraceSink sink;
    // Two objects of the alias "x.Y" with member "v".
    auto got = amf::decodeAmf3(hex("09 05 01 0a 13 07 78 2e 59 03 76 04 05 0a 01 04 06"));
    ASSERT_TRUE(got.ok()) << got.error;
    EXPECT_EQ(got.value.at(0)["v"].toInt32(), 5);
    EXPECT_EQ(got.value.at(1)["v"].toInt32(), 6);
    // The second object refers to the first one's trait, and the alias must be traced once, not
    // once per object.
    EXPECT_EQ(sink.count("\"x.Y\""), 1u);
}

TEST_F(AmfCodec, RecordsWithoutAliasTravelAnonymouslyWithTheirTraits) {
    auto leaf = std::make_shared<amftest::TLeaf>();
    leaf->setItems(std::make_shared<base::Array>(base::Array{Value(1)}));
    // A LOCAL member keeps its place among the traits but travels as null, so the 42 must not show
    // up after decoding.
    leaf->setLocal({42});
    amf::Bytes bytes = amf::encodeAmf3(Value(leaf));
    auto got = amf::decodeAmf3(bytes);
    ASSERT_TRUE(got.ok()) << got.error;
    ASSERT_TRUE(got.value.isObject());
    std::vector<std::string> names;
    for (const auto& [k, v] : *got.value.asObject()) names.push_back(k);
    // The inherited traits come first, then those of TLeaf in the order of its list; label and
    // secret are absent because they are not traits.
    EXPECT_EQ(names, (std::vector<std::string>{"name", "count", "next", "mask", "ratio", "flag", "items", "extra",
                                               "any", "local"}));
    EXPECT_TRUE(got.value["local"].isNull());  // never sent
    EXPECT_TRUE(std::isnan(got.value["ratio"].toNumber()));
    EXPECT_EQ(got.value["items"].at(0).toInt32(), 1);
}

TEST_F(AmfCodec, DecoderMeetsTheRestOfTheFormat) {
    // An array with a named part becomes an object, its dense element 0 stored under "0". Vectors
    // carry a fixed-length flag after the count, and int elements are four raw bytes, so ff ff ff
    // fe is -2. The ArrayCollection header 07 marks a class with its own wire form; the decoder
    // knows this one and returns the array inside it.
    struct Case {
        const char* name;
        const char* bytes;
        std::function<Value()> want;
    } cases[] = {
        {"associative and dense parts", "09 03 03 6b 04 07 01 03",
         [] { return Value::object({{"k", Value(7)}, {"0", Value(true)}}); }},
        {"int vector", "0d 05 00 00 00 00 01 ff ff ff fe", [] { return Value::array({Value(1), Value(-2)}); }},
        {"uint vector", "0e 03 00 ff ff ff ff", [] { return Value::array({Value(uint32_t(4294967295u))}); }},
        {"double vector", "0f 03 00 3f b9 99 99 99 99 99 9a", [] { return Value::array({Value(0.1)}); }},
        {"object vector", "10 05 00 01 04 01 06 03 61", [] { return Value::array({Value(1), Value("a")}); }},
        {"dictionary", "11 03 00 06 03 6b 04 01", [] { return Value::object({{"k", Value(1)}}); }},
        {"xml as text", "0b 07 3c 61 2f", [] { return Value("<a/"); }},
        {"array collection", "0a 07 43 66 6c 65 78 2e 6d 65 73 73 61 67 69 6e 67 2e 69 6f 2e 41 72 72 61 79 43 6f 6c 6c 65 63 74 69 6f 6e 09 03 01 04 01",
         [] { return Value::array({Value(1)}); }},
    };
    for (const auto& c : cases) {
        auto got = amf::decodeAmf3(hex(c.bytes));
        ASSERT_TRUE(got.ok()) << c.name << ": " << got.error;
        EXPECT_TRUE(got.value.deepEquals(c.want())) << c.name;
    }
}

TEST_F(AmfCodec, AmfZeroValuesOfTheEnvelope) {
    // object {n: 1.5, s: "x", t: true} then the end marker
    auto got = amf::decodeAmf0(hex("03 00 01 6e 00 3f f8 00 00 00 00 00 00 00 01 73 02 00 01 78 00 01 74 01 01 00 00 09"));
    ASSERT_TRUE(got.ok()) << got.error;
    EXPECT_EQ(got.value["n"].toNumber(), 1.5);
    EXPECT_EQ(got.value["s"].toString(), "x");
    EXPECT_TRUE(got.value["t"].asBool());
    // A count of 3, then null, undefined and a switch to AMF3 (11) for the integer 5.
    auto arr = amf::decodeAmf0(hex("0a 00 00 00 03 05 06 11 04 05"));
    ASSERT_TRUE(arr.ok()) << arr.error;
    EXPECT_TRUE(arr.value.deepEquals(Value::array({Value(nullptr), Value(), Value(5)})));
    // a typed AMF0 object of a registered alias is a record
    auto typed = amf::decodeAmf0(hex("10 00 09 74 65 73 74 2e 4e 6f 64 65 00 05 63 6f 75 6e 74 00 40 08 00 00 00 00 00 00 00 00 09"));
    ASSERT_TRUE(typed.ok()) << typed.error;
    ASSERT_TRUE(typed.value.asRefOf<TNode>());
    // The wire holds the double 3.0 (40 08 and six zero bytes), which the setter of the INT member
    // turns into 3.
    EXPECT_EQ(typed.value.asRefOf<TNode>()->getCount(), 3);
}

TEST_F(AmfCodec, MalformedInputIsAClearErrorNeverACrash) {
    std::string deepHex;
    // The 300 arrays are opened and never filled, so the depth limit of 256 must be hit before the
    // input runs out.
    for (int i = 0; i < 300; ++i) deepHex += "09 03 01 ";
    // ff ff ff ff as a count claims 268435455 inline entries, far more than the input holds, and
    // must end in an error. Only part of the message is given, as it is searched for within the
    // full text.
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "truncated"},
        {"unknown marker", "12", "unknown AMF3 marker 0x12"},
        {"truncated double", "05 00 00", "truncated"},
        {"string longer than input", "06 ff ff ff ff 41", "truncated"},
        {"string reference out of range", "06 04", "string reference out of range"},
        {"object reference out of range", "0a 02", "object reference out of range"},
        {"trait reference out of range", "0a 05", "trait reference out of range"},
        {"array count beyond input", "09 ff ff ff ff 01", "array longer than the input"},
        {"sealed count beyond input", "0a ff ff ff f3 01", "more sealed members"},
        {"vector beyond input", "0d ff ff ff ff 00", "vector longer than the input"},
        {"dictionary beyond input", "11 ff ff ff ff 00", "dictionary longer than the input"},
        {"byte array beyond input", "0c 21 00", "truncated"},
        {"unknown externalizable class", "0a 07 03 41", "externalizable class \"A\" cannot be read"},
        {"nesting too deep", deepHex, "nesting deeper than 256"},
        // an array holding itself, then garbage: nothing of it may stay alive
        {"cycle before the failure", "09 05 01 09 00 12", "unknown AMF3 marker 0x12"},
        {"record cycle before the failure", std::string("09 05 01 ") + kNodeTraits + " 06 03 61 04 00 0a 02 12",
         "unknown AMF3 marker 0x12"},
    };
    for (const auto& c : cases) {
        auto got = amf::decodeAmf3(hex(c.bytes));
        EXPECT_FALSE(got.ok()) << c.name;
        EXPECT_NE(got.error.find(c.error), std::string::npos) << c.name << ": " << got.error;
        // A failed decode hands out undefined and not a partly built value.
        EXPECT_TRUE(got.value.isUndefined()) << c.name;
    }
    auto bad0 = amf::decodeAmf0(hex("07 00 05"));
    EXPECT_NE(bad0.error.find("AMF0 reference out of range"), std::string::npos) << bad0.error;
    auto noEnd = amf::decodeAmf0(hex("03 00 01 61 05 00 00 05"));
    EXPECT_NE(noEnd.error.find("end marker"), std::string::npos) << noEnd.error;
}

// The record is object 0, the array object 1 and the plain object 2. The array's element 09 02 and
// the plain object's member 0a 04 therefore point at their own containers, so both rejected values
// are cycles that reference counting alone would not free.
TEST_F(AmfCodec, MembersARecordDoesNotTakeAreLetGo) {
    // test.Node with an unknown member "zzz" holding an array that holds
    // itself, and a refused "next" (a plain object): both are left out, and
    // nothing of them stays alive (the leak checker watches).
    auto got = amf::decodeAmf3(
        hex("0a 23 13 74 65 73 74 2e 4e 6f 64 65 07 7a 7a 7a 09 6e 65 78 74 09 03 01 09 02 0a 0b 01 03 61 0a 04 01"));
    ASSERT_TRUE(got.ok()) << got.error;
    auto n = got.value.asRefOf<TNode>();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->getNext(), nullptr);
}

// Generic objects: a trait that names each member once fills its objects in
// wire order without a look-up; a name given twice, or a dynamic member
// under a sealed name, keeps one member holding the last value.
TEST_F(AmfCodec, GenericObjectsKeepOneMemberPerName) {
    // An anonymous object of n sealed members m0, m1, … (the last one named
    // like the first when repeat), valued 0, 1, …
    auto sealed = [](int n, bool repeat) {
        // For n = 20 this is 20 << 4 | 3 = 323, split into 82 43: the high part 2 with the
        // continuation bit, then the low seven bits, 67.
        uint32_t traits = static_cast<uint32_t>(n << 4) | 3;  // inline, sealed, n < 512
        amf::Bytes b{0x0A, static_cast<uint8_t>((traits >> 7) | 0x80), static_cast<uint8_t>(traits & 0x7F)};
        b.push_back(0x01);  // anonymous
        for (int i = 0; i < n; ++i) {
            // The empty class name is not entered in the string table, so "m0" is entry 0 and its
            // reference is 00.
            if (repeat && i == n - 1) {
                b.push_back(0x00);  // the string table's first entry: "m0"
                continue;
            }
            std::string name = "m" + std::to_string(i);
            b.push_back(static_cast<uint8_t>(name.size() << 1 | 1));
            b.insert(b.end(), name.begin(), name.end());
        }
        for (int i = 0; i < n; ++i) b.insert(b.end(), {0x04, static_cast<uint8_t>(i)});
        return b;
    };
    auto names = [](const Value& v) {
        std::string out;
        for (const auto& [k, m] : *v.asObject()) out += k + "=" + m.toString() + " ";
        return out;
    };
    // In 0a 1b one sealed member is combined with the dynamic bit (1 << 4 | 8 | 3); a is first 1,
    // then 5 from the dynamic part. A repeated name takes the last value but keeps its first
    // place, so m0 comes first with 19.
    struct Case {
        const char* name;
        amf::Bytes bytes;
        std::string want;
    } cases[] = {
        {"sealed names, each once", hex("0a 23 01 03 61 03 62 04 01 04 02"), "a=1 b=2 "},
        {"a sealed name given twice", hex("0a 23 01 03 61 00 04 01 04 02"), "a=2 "},
        {"a dynamic member under a sealed name", hex("0a 1b 01 03 61 04 01 00 04 05 03 62 04 06 01"), "a=5 b=6 "},
        {"many sealed names, each once", sealed(20, false), [] {
             std::string s;
             for (int i = 0; i < 20; ++i) s += "m" + std::to_string(i) + "=" + std::to_string(i) + " ";
             return s;
         }()},
        {"many sealed names, one twice", sealed(20, true), [] {
             std::string s = "m0=19 ";
             for (int i = 1; i < 19; ++i) s += "m" + std::to_string(i) + "=" + std::to_string(i) + " ";
             return s;
         }()},
    };
    for (const auto& c : cases) {
        auto got = amf::decodeAmf3(c.bytes);
        ASSERT_TRUE(got.ok()) << c.name << ": " << got.error;
        ASSERT_TRUE(got.value.isObject()) << c.name;
        EXPECT_EQ(names(got.value), c.want) << c.name;
        if (got.value.asObject()->size() > 12) {  // found by name once past the size that indexes names
            EXPECT_EQ(got.value.get("m15").toInt32(), 15) << c.name;
        }
    }
    // A trait sent by reference fills the second object the same way.
    auto both = amf::decodeAmf3(hex("09 05 01 0a 23 01 03 61 03 62 04 01 04 02 0a 01 04 03 04 04"));
    ASSERT_TRUE(both.ok()) << both.error;
    ASSERT_TRUE(both.value.isArray());
    // 0a 01 reuses trait 0, so only the values 3 and 4 are sent for the second object.
    EXPECT_EQ(names((*both.value.asArray())[1]), "a=3 b=4 ");
}
