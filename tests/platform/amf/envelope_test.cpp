/*
 * Checks the AMF packet encoder and decoder against fixed bytes and against each other, then
 * drives RemotingConnection over a loopback HTTP server. Codec tests turn a Value into a packet
 * and read it back. Connection tests start a server, connect, call, and step a ManualClock until a
 * status event or a responder arrives. Typed records go through a process-wide alias registry, so
 * the tests that fill it reset it at their end. Values that hold themselves are cut explicitly,
 * because reference counting alone cannot free them.
 */
#include <gtest/gtest.h>

#include "platform/amf/Amf.hpp"
#include "platform/amf/RemotingConnection.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/AmfDissector.hpp"
#include "support/HexBytes.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "TestRecords.hpp"

using namespace platform;
using base::Value;
using testsupport::toHex;

// The body's length field, 00 00 00 10, is 16 bytes: five for the array marker and count, five for
// the first "ab", three for the number and three for the second "ab". The repeat is shorter
// because it is a reference to entry 0 of the string table, which shows that the table carries
// over from one argument to the next.
TEST(AmfEnvelope, ACallIsOnePacketWithTheArgumentsInAStrictArray) {
    amf::Bytes b = amf::encodeRequest("Svc.m", "/1", {Value("ab"), Value(1), Value("ab")});
    // version 3, no headers, one message; its body a strict array of three
    // AMF3-switched values sharing one string table
    EXPECT_EQ(toHex(b),
              "00 03 00 00 00 01 00 05 53 76 63 2e 6d 00 02 2f 31 00 00 00 10 "
              "0a 00 00 00 03 11 06 05 61 62 11 04 01 11 06 00 ");
    auto p = amf::decodePacket(b);
    ASSERT_TRUE(p.ok()) << p.error;
    ASSERT_EQ(p.value.messages.size(), 1u);
    EXPECT_EQ(p.value.messages[0].targetUri, "Svc.m");
    EXPECT_EQ(p.value.messages[0].responseUri, "/1");
    EXPECT_TRUE(p.value.messages[0].body.deepEquals(Value::array({Value("ab"), Value(1), Value("ab")})));
}

TEST(AmfEnvelope, RepliesDecodeWithTheirTargetAndRecords) {
    // The record comes back as a TNode through its alias, so registration has to precede the
    // encoding and decoding below.
    amftest::registerTestAliases();
    auto n = std::make_shared<amftest::TNode>();
    n->setName(std::string("x"));
    Value body = Value::object({{"result", Value(n)}, {"events", Value::array()}});
    auto r = amf::decodeResponse(amf::encodeReply("/3/onResult", body));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.value.targetUri, "/3/onResult");
    EXPECT_TRUE(r.value.isResult());
    EXPECT_FALSE(r.value.isStatus());
    auto got = r.value.body["result"].asRefOf<amftest::TNode>();
    ASSERT_TRUE(got);
    EXPECT_EQ(*got->getName(), "x");
    auto s = amf::decodeResponse(amf::encodeReply("/3/onStatus", Value::object({{"faultCode", Value("x")}})));
    ASSERT_TRUE(s.ok());
    EXPECT_TRUE(s.value.isStatus());
    // The registry outlives the test; left filled, it could change how later tests in the same
    // process read their records.
    amf::ClassAliasRegistry::instance().resetForTests();
}

// Arguments nested too deeply make encodeRequest set its error text, and the connection turns such
// a failure into a status event instead of a request. The server runs anyway, so that a request
// which did leave would be counted.
TEST(AmfEnvelope, ACallWhoseArgumentsCannotBeWrittenEndsWithoutBeingSent) {
    platform::testing::ManualClock clock;
    testsupport::LoopbackHttpServer server;
    server.post("/gateway", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    server.start();
    // Builds a chain of `levels` arrays: nested(3) is [[[]]]. Value handles share the array they
    // refer to, so pushing into cur grows the chain under top, while cur = next only moves the
    // handle.
    auto nested = [](int levels) {
        Value top = Value::array();
        Value cur = top;
        for (int i = 1; i < levels; ++i) {
            Value next = Value::array();
            cur.push(next);
            cur = next;
        }
        return top;
    };
    // The envelope's array counts as a level, for the writer as for readers:
    // what is written without error reads back.
    std::string error;
    // Tests both sides of the limit: kMaxDepth - 1 arrays plus the envelope's own make exactly
    // kMaxDepth and fit, and one array more does not. The fitting case runs first, while error is
    // still empty.
    amf::Bytes fits = amf::encodeRequest("Svc.m", "/1", {nested(amf::kMaxDepth - 1)}, &error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_TRUE(amf::decodePacket(fits).ok());
    amf::encodeRequest("Svc.m", "/1", {nested(amf::kMaxDepth)}, &error);
    EXPECT_FALSE(error.empty());
    Value deep = nested(amf::kMaxDepth + 4);

    auto connection = std::make_shared<amf::RemotingConnection>();
    connection->connect(server.url("/gateway"));
    std::vector<std::string> ended;
    connection->addEventListener(amf::NetStatusEvent::NET_STATUS, events::Listener([&](events::Event& e) {
        auto& status = static_cast<amf::NetStatusEvent&>(e);
        ended.push_back(status.code() + " " + status.description());
    }));
    connection->call("Svc.m", {}, {deep});
    EXPECT_TRUE(ended.empty());  // later, never inside call()
    ASSERT_TRUE(clock.runUntil([&] { return !ended.empty(); }));
    ASSERT_EQ(ended.size(), 1u);
    // With a start of 0, rfind can match only at position 0, so this is a prefix test and leaves
    // the detail after the colon free.
    EXPECT_EQ(ended[0].rfind("NetConnection.Call.Failed Arguments could not be written: ", 0), 0u) << ended[0];
    EXPECT_EQ(server.requestCount(), 0u);
    server.stop();
}

// HTTP 307 asks a client to repeat the same method and body at the Location address, which here
// would hand the login arguments to a second endpoint. The connection has to take the status as
// the outcome of the call instead.
TEST(AmfEnvelope, ARedirectEndsTheCallAndTheBodyGoesNowhereElse) {
    platform::testing::ManualClock clock;
    testsupport::LoopbackHttpServer server;
    int stolen = 0;
    server.post("/gateway", [](const httplib::Request&, httplib::Response& res) {
        res.status = 307;
        res.set_header("Location", "/elsewhere");
    });
    server.post("/elsewhere", [&stolen](const httplib::Request&, httplib::Response& res) {
        ++stolen;
        res.status = 500;
    });
    server.start();
    auto connection = std::make_shared<amf::RemotingConnection>();
    connection->connect(server.url("/gateway"));
    std::vector<std::string> ended;
    connection->addEventListener(amf::NetStatusEvent::NET_STATUS, events::Listener([&](events::Event& e) {
        auto& status = static_cast<amf::NetStatusEvent&>(e);
        ended.push_back(status.code() + " " + status.description());
    }));
    connection->call("AccountService.login", {}, {Value("tumlet"), Value("pw")});
    ASSERT_TRUE(clock.runUntil([&] { return !ended.empty(); }));
    // Comparing the whole vector also checks that the call has ended with a single event.
    EXPECT_EQ(ended, (std::vector<std::string>{"NetConnection.Call.Failed HTTP: Status 307"}));
    EXPECT_EQ(stolen, 0);
    server.stop();
}

TEST(AmfEnvelope, AReplyThatHoldsItselfIsFreedOnceItsCycleIsCut) {
    Value body = Value::object();
    body.set("result", body);
    amf::Bytes bytes = amf::encodeReply("/1/onResult", body);
    // The bytes already hold the encoded graph, so the source can drop its link to itself here;
    // otherwise body would keep itself alive after the test.
    body.set("result", Value(nullptr));
    // 6 bytes for version and counts, 13 for the target, 6 for the response "null", 4 for the
    // length and 14 for the body make 43. The body stays this short because the inner object is
    // written as a reference to the outer one.
    EXPECT_EQ(bytes.size(), 43u);
    std::weak_ptr<base::PlainObject> seen;
    {
        auto r = amf::decodeResponse(bytes);
        ASSERT_TRUE(r.ok()) << r.error;
        seen = r.value.body.asObject();
        EXPECT_EQ(r.value.body["result"].asObject(), r.value.body.asObject());
        EXPECT_EQ(r.cycles.size(), 1u);
        // Cutting puts null where the self reference was, so r stays readable but loses that
        // member. The end of the block then drops the last owner, which the weak pointer confirms.
        r.cycles.cut();
        EXPECT_TRUE(r.value.body["result"].isNull());
    }
    EXPECT_TRUE(seen.expired());

    // The connection cuts a reply's cycles once its responder has run.
    platform::testing::ManualClock clock;
    testsupport::LoopbackHttpServer server;
    server.post("/gateway", [&bytes](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(bytes.begin(), bytes.end()), "application/x-amf");
    });
    server.start();
    auto connection = std::make_shared<amf::RemotingConnection>();
    connection->connect(server.url("/gateway"));
    // Held weakly so that the test itself does not keep the reply alive past the responder.
    std::weak_ptr<base::PlainObject> answered;
    bool sameInside = false;
    connection->call("Svc.m",
                     {[&](const Value& v) {
                          answered = v.asObject();
                          sameInside = v["result"].asObject() == v.asObject();
                      },
                      {}},
                     {});
    // sameInside becomes true only if the responder sees the cycle still whole. If the connection
    // cut it earlier, v["result"] would be null and this wait would not succeed.
    ASSERT_TRUE(clock.runUntil([&] { return sameInside; }));
    EXPECT_TRUE(answered.expired());
    server.stop();
}

TEST(AmfEnvelope, AContainerGivenToANumberFieldIsRefusedAndLetGo) {
    amftest::registerTestAliases();
    // A node whose count is an array that holds itself.
    auto r = amf::decodeAmf3(testsupport::fromHex(
        std::string("0a 33 13 74 65 73 74 2e 4e 6f 64 65 09 6e 61 6d 65 0b 63 6f 75 6e 74 09 6e 65 78 74") +
        " 06 03 61 09 03 01 09 02 01"));
    ASSERT_TRUE(r.ok()) << r.error;
    auto n = r.value.asRefOf<amftest::TNode>();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->getCount(), 0);
    // The same refusal applies outside the decoder, where setProperty reports it by returning
    // false.
    EXPECT_FALSE(n->setProperty("count", Value::array({Value(3)})));
    EXPECT_EQ(*n->getName(), "a");
    amf::ClassAliasRegistry::instance().resetForTests();
}

TEST(AmfEnvelope, HeadersAndSeveralMessagesAreRead) {
    amf::Packet p;
    p.headers.push_back({"Credentials", true, Value::object({{"userid", Value("u")}})});
    p.messages.push_back({"a.b", "/1", Value::array({Value(1)}), true});
    // A message body need not be an object or an array; here it is a bare number.
    p.messages.push_back({"/1/onResult", "null", Value(2.5), false});
    auto d = amf::decodePacket(amf::encodePacket(p));
    ASSERT_TRUE(d.ok()) << d.error;
    ASSERT_EQ(d.value.headers.size(), 1u);
    EXPECT_EQ(d.value.headers[0].name, "Credentials");
    EXPECT_TRUE(d.value.headers[0].mustUnderstand);
    EXPECT_EQ(d.value.headers[0].value["userid"].toString(), "u");
    ASSERT_EQ(d.value.messages.size(), 2u);
    EXPECT_EQ(d.value.messages[1].body.toNumber(), 2.5);
}

TEST(AmfEnvelope, BrokenPacketsAreErrors) {
    // The cases stop at different stages. The first and last run out of bytes, the last because
    // its target announces nine bytes and one follows. The second is turned down on its version.
    // The third and fourth can be read to the end but carry no message, which decodeResponse
    // requires.
    struct Case {
        const char* name;
        amf::Bytes bytes;
        const char* error;
    } cases[] = {
        {"empty", {}, "truncated"},
        {"unknown version", {0x00, 0x07, 0x00, 0x00, 0x00, 0x00}, "unsupported AMF packet version 7"},
        {"no message", {0x00, 0x03, 0x00, 0x00, 0x00, 0x00}, "reply without a message"},
        // A header "h" whose array holds itself, and no message: nothing of
        // it may stay alive (the leak checker watches).
        {"no message after a header that holds itself",
         {0x00, 0x03, 0x00, 0x01, 0x00, 0x01, 0x68, 0x00, 0x00, 0x00, 0x00, 0x06, 0x11, 0x09, 0x03, 0x01, 0x09, 0x00,
          0x00, 0x00},
         "reply without a message"},
        {"message cut short", {0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x09, 0x2f}, "truncated"},
    };
    for (const auto& c : cases) {
        auto r = amf::decodeResponse(c.bytes);
        EXPECT_FALSE(r.ok()) << c.name;
        // Looks for a part of the error, so the decoder may add context around it.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.name << ": " << r.error;
    }
}

TEST(AmfEnvelope, IndependentDissectorReadsOurCallsAndReplies) {
    // The skip leaves the test before any alias is registered, so there is nothing to reset on
    // this path.
    if (!testsupport::amfDissectorAvailable()) GTEST_SKIP() << "tshark/text2pcap not installed; run scripts/setup";
    amftest::registerTestAliases();
    auto n = std::make_shared<amftest::TNode>();
    n->setCount(7);
    std::vector<testsupport::AmfFrame> frames = {
        {amf::encodeRequest("AccountService.login", "/1", {Value("u"), Value("p")}), true},
        {amf::encodeReply("/1/onResult", Value::object({{"result", Value(n)}})), false},
    };
    std::vector<std::vector<std::string>> tokens;
    std::string error;
    ASSERT_TRUE(testsupport::dissectAmf(frames, tokens, error)) << error;
    // The dissector reads the call's envelope up to the strict array; it does
    // not follow AMF3 switches inside one, so the arguments are checked as
    // reply bodies in the codec tests.
    std::vector<std::string> call = {"version:3", "target:AccountService.login", "response:/1", "strictarray:2"};
    // The size is asserted first because the next line forms begin() + call.size(), which must not
    // pass the end. Only the prefix is compared, so further tokens are allowed.
    ASSERT_GE(tokens[0].size(), call.size());
    EXPECT_EQ(std::vector<std::string>(tokens[0].begin(), tokens[0].begin() + call.size()), call);
    // AMF3 writes an object's member names before its values. The three names therefore come
    // first, then the values in the same order: null for the unset name, 7 for count, null for
    // next.
    std::vector<std::string> reply = {"version:3", "target:/1/onResult", "response:null", "object", "class:",
                                      "name:result", "object", "class:test.Node", "name:name", "name:count",
                                      "name:next", "null", "int:7", "null"};
    ASSERT_GE(tokens[1].size(), reply.size());
    EXPECT_EQ(std::vector<std::string>(tokens[1].begin(), tokens[1].begin() + reply.size()), reply);
    amf::ClassAliasRegistry::instance().resetForTests();
}
