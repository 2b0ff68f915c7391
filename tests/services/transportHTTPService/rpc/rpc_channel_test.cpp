// The HTTP RPC channel against a scripted "index.php" on 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/Http.hpp"
#include "services/transportHTTPService/TransportKit.hpp"
#include "services/transportHTTPService/controller/TimeoutController.hpp"
#include "services/transportHTTPService/encrypt/EncryptionHandler.hpp"
#include "services/transportHTTPService/events/TransportHTTPEvent.hpp"
#include "services/transportHTTPService/serviceObject/TransportHTTPServiceObject.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/TempDir.hpp"
#include "utilities/parserUtility/ParserUtility.hpp"

namespace {

namespace tr = services::transportHTTPService;
using platform::base::Value;
using tr::encrypt::EncryptionHandler;
using tr::events::TransportHTTPEvent;
using tr::serviceObject::TransportHTTPServiceObject;

// Both ends use this key: the service gets it in SetUp, and encipherHex and decipher build their
// own handler from it.
const std::string KEY = "00112233445566778899aabbccddeeff";
// Travels in clear in front of the query, enciphered or not, so the server side must cut it off
// before deciphering.
const std::string TOKEN = "tok3n";

// What one event carried, taken down inside the listener because the event is only lent to it.
// Tests compare these records after the loop has run.
struct Seen {
    std::string type;
    Value attachment;
    std::string text;
    std::string query;  // the request's query
};

// The server side of the cipher.
std::string encipherHex(const std::string& plain) { return EncryptionHandler(KEY, "").encrypt(plain); }
// The cipher works on whole blocks, so a deciphered text can end in zero bytes that were never
// part of it; they are stripped to allow a plain comparison.
std::string decipher(const std::string& hex) {
    std::string s = EncryptionHandler(KEY, "").decrypt(hex);
    while (!s.empty() && s.back() == '\0') s.pop_back();
    return s;
}

// Joins a transport service to a loopback server. Requests leave through an object made by
// object(), the server's thread answers them through answer, and the resulting events come back on
// the test's loop and are recorded in seen. Tests script answer, status and holdAnswers, then
// drive the clock with waitFor.
struct RpcChannel : transportkit::Transport {
    testsupport::LoopbackHttpServer server;
    std::shared_ptr<utilities::parserUtility::ParserUtility> parser =
        std::make_shared<utilities::parserUtility::ParserUtility>();
    // What index.php answers, given the deciphered query (or the form's
    // QUERY_STRING as it came when it is not enciphered). Runs on the
    // server's thread.
    std::function<std::string(const std::string& query)> answer = [](const std::string&) {
        // The reply is a form with one pair, whose a holds the enciphered document.
        return "a=" + encipherHex("<ok/>");
    };
    int status = 200;
    // While true, requests to index.php reach the server and are counted but get no answer.
    // Letting them go takes server.release() as well; clearing the flag only spares later requests
    // the wait.
    bool holdAnswers = false;
    std::string versionSeen;
    std::vector<Seen> seen;
    std::vector<platform::events::Listener> listeners;

    void SetUp() override {
        Transport::SetUp();
        core->utilities["ParserUtility"] = parser;
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            // Waits before the query is read, so answer has not yet run for a held request.
            if (holdAnswers) server.waitForRelease();
            std::string q = req.has_param("QUERY_STRING") ? req.get_param_value("QUERY_STRING") : "";
            // rfind with position 0 looks at the start only, which makes it a prefix test.
            std::string plain = q.rfind(TOKEN, 0) == 0 ? q.substr(TOKEN.size()) : q;
            // Cipher text is all lower-case hex digits. A clear query such as "0,Init(7,12)" fails
            // this at its comma and is passed on as it came. A scripted clear query must therefore
            // keep some character outside that set.
            bool hex = !plain.empty() && plain.find_first_not_of("0123456789abcdef") == std::string::npos;
            res.status = status;
            res.set_content(answer(hex ? decipher(plain) : plain), "text/plain");
        };
        server.post("/index\\.php", handler);
        // The body decodes to a = <posted n="1"/>, in clear although the service has a key. This
        // route ignores status and holdAnswers.
        server.post("/other\\.php", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("a=%3Cposted%20n%3D%221%22%2F%3E", "text/plain");
        });
        server.post("/v\\.php", [this](const httplib::Request& req, httplib::Response& res) {
            versionSeen = req.get_param_value("v");
            res.set_content("<fine/>", "text/plain");
        });
        // The routes are in place before the server starts, and its address is asked for only
        // afterwards, once the port is settled.
        server.start(0);
        service->setApiDomain(server.url("/"));
        service->setKey(KEY);
        service->setToken(TOKEN);
    }
    void TearDown() override {
        // A handler may still be blocked in waitForRelease, so it is let go before the server is
        // stopped. Both come before the base fixture is taken down, as the handlers use this
        // fixture.
        server.release();
        server.stop();
        Transport::TearDown();
    }

    // Makes an object and records the listed event types in seen, which all objects of a test
    // share. A type that is not listed leaves no record, so a test that expects silence must list
    // what it wants to rule out.
    std::shared_ptr<TransportHTTPServiceObject> object(std::vector<std::string> types = {"RECEIVE_COMPLETED",
                                                                                          "SEND_ERROR"}) {
        auto o = std::dynamic_pointer_cast<TransportHTTPServiceObject>(service->httpServiceObject());
        EXPECT_TRUE(o);
        for (const auto& t : types) {
            platform::events::Listener l([this](platform::events::Event& e) {
                auto& te = dynamic_cast<TransportHTTPEvent&>(e);
                // An event may come without a request; its query is then recorded as empty.
                seen.push_back({te.eventIdentifier(), te.getAttachment(), te.decriptedContent(),
                                te.request() ? te.request()->requestQuery() : ""});
            });
            o->addEventListener(t, l);
            listeners.push_back(l);
        }
        return o;
    }
    // n is the total since seen was last cleared, not the number of new events: after one answer,
    // the next wait is waitFor(2).
    bool waitFor(size_t n) {
        return clock.runUntil([&] { return seen.size() >= n; });
    }
    // The form of the nth request the server saw, decoded.
    std::vector<std::pair<std::string, std::string>> form(size_t n) {
        // at() throws when the server has seen n requests or fewer, so wait for the request first.
        return platform::net::decodeForm(server.requests().at(n).body);
    }
};

// Returns the first field of that name. The marker "<absent>" tells a missing field from one sent
// with an empty value.
std::string formValue(const std::vector<std::pair<std::string, std::string>>& form, const std::string& name) {
    for (const auto& [k, v] : form)
        if (k == name) return v;
    return "<absent>";
}

}  // namespace

TEST_F(RpcChannel, EnciphersTheQueryAndParsesTheDecipheredXmlReply) {
    answer = [](const std::string& q) {
        // A line break inside the reply is dropped before decoding.
        std::string hex = encipherHex(q == "0,Init(5,12)" ? "<user id=\"5\"><pet name=\"Rex\"/></user>" : "<bad/>");
        return "a=" + hex.substr(0, 10) + "\r\n" + hex.substr(10);
    };
    auto o = object();
    o->makeRequest("init", "Init(5,12)");
    ASSERT_TRUE(waitFor(1));
    ASSERT_EQ(server.requestCount(), 1u);
    auto r = server.requests()[0];
    EXPECT_EQ(r.path, "/index.php");
    auto f = form(0);
    ASSERT_EQ(f.size(), 1u);
    const std::string qs = formValue(f, "QUERY_STRING");
    EXPECT_EQ(qs.substr(0, TOKEN.size()), TOKEN);
    // "0,Init(5,12)" has 12 characters, filled up to 16 bytes in blocks of 8, and each byte is
    // written as two hex digits: 32.
    EXPECT_EQ(qs.size(), TOKEN.size() + 32);  // 12 units: two blocks
    EXPECT_EQ(decipher(qs.substr(TOKEN.size())), "0,Init(5,12)");

    ASSERT_EQ(seen[0].type, "RECEIVE_COMPLETED");
    Value user = seen[0].attachment.get("user");
    EXPECT_EQ(user.get("id").toString(), "5");
    // Attributes of an element are read by name, but a child element sits in a list even when
    // there is just one, hence at(0).
    EXPECT_EQ(user.get("pet").at(0).get("name").toString(), "Rex");
    // The parser's result also gets the query that was sent, sequence number included, under
    // "request".
    EXPECT_EQ(seen[0].attachment.get("request").toString(), "0,Init(5,12)");
    EXPECT_EQ(seen[0].text, "<user id=\"5\"><pet name=\"Rex\"/></user>");
    EXPECT_EQ(events, std::vector<std::string>{"RECEIVE_COMPLETED"});  // the service-wide copy
    EXPECT_FALSE(o->busy());
}

TEST_F(RpcChannel, VersionQueryAndSequenceCounterAcrossRequestsAndPosts) {
    // answer runs on the server's side while the test's thread waits, and two objects can have
    // requests there at the same time.
    std::mutex m;
    std::vector<std::string> queries;
    answer = [&](const std::string& q) {
        std::lock_guard<std::mutex> lock(m);
        queries.push_back(q);
        return "a=" + encipherHex("<ok/>");
    };
    // The queue is shared: whichever object is free takes the next request,
    // so both listen for everything.
    auto a = object({"RECEIVE_COMPLETED", "SEND_ERROR", "POSTED"});
    auto b = object({"RECEIVE_COMPLETED", "SEND_ERROR", "POSTED"});
    a->makeRequest("n", "First()");
    // The post takes number 1 from the shared counter without showing it in its form, which is why
    // Second() goes out as number 2.
    b->makePostRequest("other.php", Value::object({{"x", "1"}, {"y", "a b"}}), "POSTED");
    a->makeRequest("n", "Second()");  // waits: a is busy
    ASSERT_TRUE(waitFor(3));
    {
        // Second() may go out on b while First() is still on its way, so
        // the server can meet them in either order: their numbers tell.
        std::lock_guard<std::mutex> lock(m);
        std::sort(queries.begin(), queries.end());
        EXPECT_EQ(queries, (std::vector<std::string>{"0,First()", "2,Second()"}));
    }
    size_t posts = 0;
    // Looks for the post by path, since its place among the three requests is not fixed. The same
    // index serves the request and its form.
    for (size_t i = 0; i < server.requestCount(); ++i) {
        auto req = server.requests()[i];
        if (req.path != "/other.php") continue;
        ++posts;
        auto f = form(i);
        EXPECT_EQ(formValue(f, "x"), "1");
        EXPECT_EQ(formValue(f, "y"), "a b");
        EXPECT_EQ(formValue(f, "QUERY_STRING"), "<absent>");
    }
    EXPECT_EQ(posts, 1u);
    for (const auto& s : seen)
        if (s.type == "POSTED") {
            EXPECT_EQ(s.attachment.get("posted").get("n").toString(), "1");
            // For a post the recorded query is the encoded form, with the blank as %20 and no
            // sequence number.
            EXPECT_EQ(s.query, "x=1&y=a%20b");
        }
    // Two calls and one post took 0, 1 and 2, so 3 is next.
    EXPECT_EQ(service->requestManager().requestSequenceCounter, 3u);
}

TEST_F(RpcChannel, PostsCarryTheVersionAsQuery) {
    auto o = object({"DONE"});
    // The form is empty, so the v that the server reads can come only from the version the service
    // adds itself.
    o->makePostRequest("v.php", Value::object(), "DONE");
    ASSERT_TRUE(waitFor(1));
    EXPECT_EQ(versionSeen, "1.0.1");
    EXPECT_TRUE(seen[0].attachment.get("fine").isObject());  // no "a": the whole text is parsed
}

TEST_F(RpcChannel, JsonWrappedRepliesAndTheJsonParser) {
    answer = [](const std::string& q) {
        // Both replies wrap a in a JSON "data" object, one with a blank after the colon and one
        // without, and both forms must be unwrapped.
        if (q.find("Json") != std::string::npos) return "{\"data\":{\"a\":\"" + encipherHex("{\"pets\":[1,2]}") + "\"}}";
        return "{\"data\": {\"a\":\"" + encipherHex("<wrapped/>") + "\"}}";
    };
    auto o = object();
    o->makeRequest("n", "Xml()");
    ASSERT_TRUE(waitFor(1));
    EXPECT_TRUE(seen[0].attachment.get("wrapped").isObject());
    // Sets the parser for the deciphered document only: the JSON wrapper was already accepted with
    // the XML parser in place.
    o->setParsingType("JSON_PARSER");
    o->makeRequest("n", "Json()");
    ASSERT_TRUE(waitFor(2));
    ASSERT_EQ(seen[1].type, "RECEIVE_COMPLETED");
    EXPECT_EQ(seen[1].attachment.get("pets").at(1).toInt32(), 2);
    EXPECT_EQ(seen[1].attachment.get("request").toString(), "1,Json()");
}

TEST_F(RpcChannel, ServerErrorForms) {
    // One error document with what it must cause: the reports to the user, and whether the trace
    // complains of a missing status. The text "0" counts as a status, the number 0 does not.
    // Messages are decoded before they are reported, so "Bad%20thing+here" becomes "Bad thing
    // here".
    struct Case {
        std::string reply;
        const char* parser;
        std::vector<std::string> reports;
        bool traceWithoutStatus;
    } cases[] = {
        {"<error status=\"0\" message=\"Bad%20thing+here\"/>", "XML_PARSER", {"SEV_2_ERROR Bad thing here"}, false},
        {"<error status=\"1\" message=\"x\"/>", "XML_PARSER", {}, false},  // severity-1: silent while logged out
        {"<error message=\"x\"/>", "XML_PARSER", {}, true},
        {"{\"error\":{\"status\":\"0\",\"message\":\"Json%21\"}}", "JSON_PARSER", {"SEV_2_ERROR Json!"}, false},
        {"{\"error\":{\"status\":0,\"message\":\"zero\"}}", "JSON_PARSER", {}, true},  // 0 is not truthy
    };
    for (const auto& c : cases) {
        seen.clear();
        reports.clear();
        // The lambda keeps its own copy, since it is called from the server's thread and stays in
        // answer after this round of the loop.
        std::string reply = c.reply;
        answer = [reply](const std::string&) { return "a=" + encipherHex(reply); };
        auto o = object();
        o->setParsingType(c.parser);
        // A new sink for each case, so a trace left by an earlier one cannot satisfy this one.
        platform::base::CapturingTraceSink traces;
        o->makeRequest("n", "Fail()");
        ASSERT_TRUE(waitFor(1)) << c.reply;
        EXPECT_EQ(seen[0].type, "SEND_ERROR") << c.reply;
        EXPECT_TRUE(seen[0].attachment.get("error").isObject()) << c.reply;
        // The recorded text is the deciphered reply as sent, with its message still
        // percent-encoded.
        EXPECT_EQ(seen[0].text, c.reply);
        EXPECT_EQ(reports, c.reports) << c.reply;
        EXPECT_EQ(traces.contains("Error detected without status"), c.traceWithoutStatus) << c.reply;
        EXPECT_FALSE(o->busy());
        // Ends this case's object before the next round makes its own and clears seen.
        o->cleanup();
    }
    EXPECT_TRUE(events.empty());  // no service-wide copy of a failure
}

TEST_F(RpcChannel, GarbageRepliesEndInSendError) {
    const std::string cases[] = {"",
                                 "no pairs at all",
                                 "{\"data\": [broken",
                                 "{\"data\":\"just text\"}",
                                 "a=" + encipherHex("<a><b></a>"),
                                 "a=" + encipherHex("<a/><b/>"),
                                 "b=" + encipherHex("<ok/>"),
                                 std::string(100000, '%')};
    // One object takes all the replies in turn, so a reply that left it busy would stall the next
    // round.
    auto o = object();
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::string reply = cases[i];
        answer = [reply](const std::string&) { return reply; };
        o->makeRequest("n", "Junk()");
        ASSERT_TRUE(waitFor(i + 1)) << i;
        EXPECT_EQ(seen[i].type, "SEND_ERROR") << i;
        // A null attachment sets these apart from errors the server reports, which carry an error
        // object.
        EXPECT_TRUE(seen[i].attachment.isNull()) << i;
        EXPECT_FALSE(o->busy());
    }
    // Replies that decipher to noise end in one event or the other, never
    // in a crash or a busy object.
    const std::string noise[] = {"a=zzzz", std::string("a=\x01\x02\xff\xfe", 6), "a=" + std::string(5000, 'f'),
                                 "a=0x", "{\"data\":{\"a\":12345}}"};
    for (size_t i = 0; i < std::size(noise); ++i) {
        std::string reply = noise[i];
        answer = [reply](const std::string&) { return reply; };
        o->makeRequest("n", "Noise()");
        // seen is not cleared between the loops: 8 junk replies came before, so the first noisy
        // one is event 9 and the last is event 13.
        ASSERT_TRUE(waitFor(std::size(cases) + i + 1)) << i;
        EXPECT_FALSE(o->busy());
    }
    // The object still works.
    answer = [](const std::string&) { return "a=" + encipherHex("<ok/>"); };
    o->makeRequest("n", "Fine()");
    // 8 and 5 replies have ended by now, so this waits for event 14.
    ASSERT_TRUE(waitFor(std::size(cases) + std::size(noise) + 1));
    EXPECT_EQ(seen.back().type, "RECEIVE_COMPLETED");
}

TEST_F(RpcChannel, SignatureRaisesOnlyThatEventOnTheObject) {
    auto o = object({"RECEIVE_COMPLETED", "SEND_ERROR", "MY_SIGNATURE"});
    // The last argument names the event that takes the place of RECEIVE_COMPLETED; the
    // service-wide copy falls away with it.
    o->makeRequest("n", "Sig()", false, "MY_SIGNATURE");
    ASSERT_TRUE(waitFor(1));
    // Runs whatever is still posted, so that a second event, if there were one, would be in seen
    // before the count.
    clock.runPosted();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, "MY_SIGNATURE");
    EXPECT_TRUE(events.empty());
}

TEST_F(RpcChannel, KeylessPairSendsInClearAndParsesPlainXml) {
    // The key is taken away before the object is made, which then has no cipher at all.
    service->setKey(std::nullopt);
    std::string received;
    answer = [&](const std::string& q) {
        received = q;
        // Decodes to <plain ok="1"/>.
        return "a=%3Cplain%20ok%3D%221%22%2F%3E";
    };
    auto o = object();
    EXPECT_FALSE(o->cipher());
    o->makeRequest("n", "Init(7,12)");
    ASSERT_TRUE(waitFor(1));
    // Without a key the token still goes in front: the field reads "tok3n0,Init(7,12)".
    EXPECT_EQ(formValue(form(0), "QUERY_STRING"), TOKEN + "0,Init(7,12)");
    EXPECT_EQ(seen[0].type, "RECEIVE_COMPLETED");
    EXPECT_EQ(seen[0].attachment.get("plain").get("ok").toString(), "1");
}

TEST_F(RpcChannel, NullTokenRefusesRpcButNotPosts) {
    service->setToken(std::nullopt);
    auto o = object({"RECEIVE_COMPLETED", "SEND_ERROR", "POSTED"});
    platform::base::CapturingTraceSink traces;
    o->makeRequest("n", "Init(1,12)");
    // The refusal happens inside makeRequest, so the trace is there before the loop has run.
    EXPECT_TRUE(traces.contains("Attempt to make RPC call before setting the key and token, reporting sev 1...."));
    // A refused call uses up no number and leaves nothing in the queue, so later requests are
    // neither delayed nor renumbered.
    EXPECT_EQ(service->requestManager().requestSequenceCounter, 0u);
    EXPECT_FALSE(service->requestManager().isMoreRequests());
    o->makePostRequest("other.php", Value::object({{"k", "v"}}), "POSTED");
    ASSERT_TRUE(waitFor(1));
    // The first event is that of the post: the refused call raised none on the object.
    EXPECT_EQ(seen[0].type, "POSTED");
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(RpcChannel, CipherOffAndOnAgain) {
    answer = [](const std::string&) { return "a=" + encipherHex("<ok/>"); };
    auto o = object();
    // The key stays set; only this object stops using it, for the query as well as for the reply.
    o->turnCipherOff();
    o->makeRequest("n", "Clear()");
    ASSERT_TRUE(waitFor(1));
    // The enciphered reply reaches the XML parser undeciphered, as a text
    // without any element.
    EXPECT_EQ(seen[0].type, "RECEIVE_COMPLETED");
    EXPECT_EQ(seen[0].text, encipherHex("<ok/>"));
    EXPECT_FALSE(seen[0].attachment.get("ok").isObject());
    o->turnCipherOn();
    o->makeRequest("n", "Secret()");
    ASSERT_TRUE(waitFor(2));
    EXPECT_EQ(seen[1].type, "RECEIVE_COMPLETED");
    EXPECT_TRUE(seen[1].attachment.get("ok").isObject());
    ASSERT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(formValue(form(0), "QUERY_STRING"), TOKEN + "0,Clear()");
    std::string second = formValue(form(1), "QUERY_STRING");
    // Switching the cipher does not touch the counter: the clear call took 0, this one 1.
    EXPECT_EQ(decipher(second.substr(TOKEN.size())), "1,Secret()");
}

TEST_F(RpcChannel, TextsBeyondEightBitsAreRefused) {
    auto o = object();
    // The first accented letter is U+00E9 and fits in one byte, although UTF-8 writes it as two.
    // The currency sign is U+20AC, beyond U+00FF, and causes the refusal.
    o->makeRequest("n", "Say(caf\xc3\xa9 \xe2\x82\xac)");
    EXPECT_EQ(reports, std::vector<std::string>{std::string("SEV_4_ERROR ") +
                                                TransportHTTPServiceObject::UNENCIPHERABLE_MESSAGE});
    EXPECT_FALSE(service->requestManager().isMoreRequests());
    EXPECT_EQ(service->requestManager().requestSequenceCounter, 0u);
    // Gives a request that had been queued after all the chance to go out before the server's
    // count is read.
    clock.runPosted();
    EXPECT_EQ(server.requestCount(), 0u);
    // Up to U+00FF goes through.
    o->makeRequest("n", "Say(caf\xc3\xa9)");
    ASSERT_TRUE(waitFor(1));
    EXPECT_EQ(seen[0].type, "RECEIVE_COMPLETED");
}

TEST_F(RpcChannel, FailedLoadsEndAtOnceWithSendError) {
    // The body is still the good default answer; the status alone makes the load fail.
    status = 500;
    auto o = object();
    o->makeRequest("n", "A()");
    o->makeRequest("n", "B()");
    // B() is sent only after the failure of A() has freed the object, so two events also prove
    // that the queue moves on.
    ASSERT_TRUE(waitFor(2));
    EXPECT_EQ(seen[0].type, "SEND_ERROR");
    EXPECT_EQ(seen[0].query, "0,A()");
    EXPECT_EQ(seen[1].type, "SEND_ERROR");
    EXPECT_EQ(seen[1].query, "1,B()");
    EXPECT_EQ(pages.front(), "/TransportHTTPService/load-failed:HTTP status 500");

    // From here the failure comes from the connection itself and not from an HTTP status; the
    // outcome must be the same.
    server.stop();  // refused connections
    o->makeRequest("n", "C()");
    ASSERT_TRUE(waitFor(3));
    EXPECT_EQ(seen[2].type, "SEND_ERROR");
    EXPECT_FALSE(o->busy());
    EXPECT_EQ(clock.frameCount(), 0u);  // no time-out was needed
}

TEST_F(RpcChannel, TimeOutAt1350FramesEndsWithSendError) {
    holdAnswers = true;
    auto o = object();
    o->makeRequest("n", "Slow()");
    o->makeRequest("n", "Next()");
    // Makes sure the first load has reached the server before frames are counted. Only one request
    // is there, as Next() waits for the busy object.
    ASSERT_TRUE(clock.runUntil([&] { return server.requestCount() == 1; }));
    // Pins the limit from both sides: nothing after 1349 frames, the error on frame 1350.
    clock.runFrames(1349);
    EXPECT_TRUE(seen.empty());
    clock.runFrames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, "SEND_ERROR");
    EXPECT_EQ(seen[0].query, "0,Slow()");
    EXPECT_NE(std::find(pages.begin(), pages.end(), "/TransportHTTPService/request-time-out"), pages.end());
    // The next request went out at once; the late answer of the first is
    // never taken for it.
    holdAnswers = false;
    // Frees both held handlers, so the answer to Slow() is sent after its time-out and must not
    // turn up in seen.
    server.release();
    ASSERT_TRUE(waitFor(2));
    EXPECT_EQ(seen[1].type, "RECEIVE_COMPLETED");
    EXPECT_EQ(seen[1].query, "1,Next()");
    clock.runPosted();
    EXPECT_EQ(seen.size(), 2u);
}

// However many objects have requests queued, at most four loads are in
// flight, so one turn of the loop handles at most four answers; the others
// go out as loads end, time-outs included.
TEST_F(RpcChannel, AtMostFourLoadsAreInFlightAcrossAllObjects) {
    // The transfers the client has on their way (held answers included).
    auto inFlight = [] {
        return platform::loop::EventLoop::instance().outstanding(platform::loop::EventLoop::Work::Network);
    };
    constexpr size_t limit = TransportHTTPServiceObject::MAX_LOADS_IN_FLIGHT;
    // The figures further down are worked out for a limit of 4; a changed limit should stop the
    // test here.
    ASSERT_EQ(limit, 4u);
    holdAnswers = true;
    constexpr size_t n = 10;
    std::vector<std::shared_ptr<TransportHTTPServiceObject>> objects;
    for (size_t i = 0; i < n; ++i) {
        objects.push_back(object());
        objects.back()->makeRequest("n", "Slow()");
    }
    // Waits for at least the limit and checks the exact number after settling, when a fifth load
    // would have shown itself.
    ASSERT_TRUE(clock.runUntil([&] { return server.requestCount() >= limit; }));
    ASSERT_TRUE(clock.settle(false));
    EXPECT_EQ(inFlight(), limit) << "the others wait on the client";
    EXPECT_EQ(server.requestCount(), limit);

    // The held loads time out together; the next four go out then.
    clock.runFrames(1350);
    EXPECT_EQ(seen.size(), limit);
    ASSERT_TRUE(clock.runUntil([&] { return server.requestCount() >= 2 * limit; }));
    ASSERT_TRUE(clock.settle(false));
    EXPECT_EQ(inFlight(), limit) << "the others wait on the client";
    EXPECT_EQ(server.requestCount(), 2 * limit);

    // Answers let go: never more than four at once, until every one ended.
    holdAnswers = false;
    // Lets the second four finish; the last 2 of the 10 requests then find places.
    server.release();
    ASSERT_TRUE(waitFor(n));
    size_t errors = 0, answers = 0;
    for (const auto& e : seen) (e.type == "SEND_ERROR" ? errors : answers) += 1;
    EXPECT_EQ(errors, limit);  // the four that timed out
    // 10 requests less the 4 timed out leave 6 answers.
    EXPECT_EQ(answers, n - limit);
    EXPECT_EQ(server.requestCount(), n);
    for (auto& o : objects) EXPECT_FALSE(o->busy());

    // An object let go of without its cleanup frees its load with it.
    server.hold();
    holdAnswers = true;
    // The first four objects take all the places, bringing the server's total to 14.
    for (size_t i = 0; i < limit; ++i) objects[i]->makeRequest("n", "Held()");
    ASSERT_TRUE(clock.runUntil([&] { return server.requestCount() >= n + limit; }));
    for (size_t i = 0; i < limit; ++i) objects[i].reset();
    // Request 15 can arrive only if destroying the four objects gave their places back, since no
    // answer and no frame has come in between.
    objects[limit]->makeRequest("n", "AfterThem()");
    ASSERT_TRUE(clock.runUntil([&] { return server.requestCount() >= n + limit + 1; }));
    holdAnswers = false;
    server.release();
}

TEST_F(RpcChannel, CleanupWhileInFlightIsImmediateAndSilent) {
    holdAnswers = true;
    auto o = object();
    o->makeRequest("n", "Slow()");
    ASSERT_TRUE(clock.runUntil([&] { return server.requestCount() == 1; }));
    // Called while the server still holds the answer: neither that answer nor the end of the load
    // may raise an event.
    o->cleanup();
    o.reset();
    holdAnswers = false;
    server.release();
    // More than the 1350 frames of the time-out, so a timer left running would show up in seen as
    // well.
    clock.runFrames(1400);
    EXPECT_TRUE(seen.empty());
}

TEST_F(RpcChannel, BackDoorRequestOutsideTheQueue) {
    auto o = object();
    int calls = 0;
    std::string body;
    // The outcome goes to the handler and not to the listeners, and the post takes no sequence
    // number and does not make the object busy.
    o->backDoorRequest("other.php", Value::object({{"q", "1"}}),
                       tr::interfaces::ReplyHandler([&](bool ok, const Value&, const std::string& data,
                                                        const platform::events::EventPtr&) {
                           ++calls;
                           EXPECT_TRUE(ok);
                           body = data;
                       }));
    EXPECT_FALSE(o->busy());
    ASSERT_TRUE(clock.runUntil([&] { return calls == 1; }));
    // The handler gets the body as it came, neither decoded nor parsed.
    EXPECT_EQ(body, "a=%3Cposted%20n%3D%221%22%2F%3E");
    EXPECT_EQ(service->requestManager().requestSequenceCounter, 0u);
    EXPECT_TRUE(seen.empty());
}

// The proxy has one load: a back-door post holds it until its answer, so
// nothing sent meanwhile can cancel it and every callback runs exactly once.
TEST_F(RpcChannel, ABackDoorPostHoldsTheWireUntilItsAnswer) {
    auto o = object();
    std::vector<std::pair<int, bool>> calls;  // (which post, status)
    // n is copied into the handler, which runs long after this call has returned; calls is a local
    // of the test and outlives the waits below.
    auto handler = [&calls](int n) {
        return tr::interfaces::ReplyHandler(
            [&calls, n](bool ok, const Value&, const std::string&, const platform::events::EventPtr&) {
                calls.emplace_back(n, ok);
            });
    };
    o->backDoorRequest("other.php", Value::object({{"q", "1"}}), handler(1));
    o->backDoorRequest("other.php", Value::object({{"q", "2"}}), handler(2));  // refused
    o->makeRequest("n", "A()");                                                  // waits
    o->makePostRequest("v.php", Value::object({{"p", "1"}}));                    // waits
    EXPECT_FALSE(o->busy());
    // Counts only A() and the post to v.php: back-door posts raise no events.
    ASSERT_TRUE(waitFor(2));
    ASSERT_EQ(calls.size(), 2u);
    // The refusal is posted to the loop at once, the first post's answer
    // when it comes back; on a loaded machine the answer can be posted
    // first, so the two are compared in either order.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls[0], std::make_pair(1, true));
    EXPECT_EQ(calls[1], std::make_pair(2, false));
    EXPECT_EQ(seen[0].type, "RECEIVE_COMPLETED");
    EXPECT_EQ(seen[0].query, "0,A()");
    EXPECT_EQ(seen[1].type, "RECEIVE_COMPLETED");
    auto requests = server.requests();
    // The refused second post never reached the server; the other three went out in the order they
    // were made.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, "/other.php");
    EXPECT_EQ(formValue(form(0), "q"), "1");
    EXPECT_EQ(requests[1].path, "/index.php");
    EXPECT_EQ(requests[2].path, "/v.php");

    // While a request is in flight a back-door post is refused, and the
    // request's answer still arrives.
    o->makeRequest("n", "B()");
    EXPECT_TRUE(o->busy());
    o->backDoorRequest("other.php", Value::object({{"q", "3"}}), handler(3));
    ASSERT_TRUE(waitFor(3));
    // A() took 0 and the post to v.php took 1; the back-door posts took none.
    EXPECT_EQ(seen[2].query, "2,B()");
    // The refusal is delivered through the loop, so it is run before the calls are counted.
    clock.runPosted();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2], std::make_pair(3, false));
    EXPECT_EQ(server.requestCount(), 4u);
}

TEST_F(RpcChannel, ASecurityErrorFreesTheObjectAtOnce) {
    testsupport::TempDir dir;
    ASSERT_TRUE(testsupport::writeSelfSignedCertificate(dir.str()));
    testsupport::LoopbackHttpServer tls(dir.str() + "/cert.pem", dir.str() + "/key.pem");
    tls.post("/index\\.php", [](const httplib::Request&, httplib::Response& res) { res.set_content("a=", "text/plain"); });
    tls.start(0);
    // Points the service away from the fixture's own server, so both calls meet the certificate at
    // the TLS handshake.
    service->setApiDomain(tls.url("/"));  // an untrusted certificate
    auto o = object();
    o->makeRequest("n", "A()");
    o->makeRequest("n", "B()");  // goes out as soon as the first has failed
    ASSERT_TRUE(waitFor(2));
    EXPECT_EQ(seen[0].type, "SEND_ERROR");
    EXPECT_EQ(seen[1].type, "SEND_ERROR");
    EXPECT_EQ(seen[1].query, "1,B()");
    // Both errors came without a frame passing, so neither waited for the time-out.
    EXPECT_EQ(clock.frameCount(), 0u);
    ASSERT_FALSE(pages.empty());
    // Only the start is compared, because the rest of the page name is the reason given for the
    // failure.
    EXPECT_EQ(pages[0].rfind("/TransportHTTPService/load-failed:", 0), 0u);
    EXPECT_FALSE(o->busy());
    tls.stop();
}
