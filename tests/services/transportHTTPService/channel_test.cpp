/*
 * Drives the AMF call channel of the transport service over a wire that the test feeds by hand. A
 * test makes calls on service objects, gives the wire a result, fault or status, lets posted work
 * run with settle(), and then compares callbacks, object events, service-wide events and reports.
 * The session is static and shared by the calls: a session call sends it as its first argument,
 * and the reply replaces it or, if it brings none, clears it. A single call is on the wire at a
 * time; others wait, first in a service-wide queue and then with the proxy that took them.
 */
#include "TransportKit.hpp"

#include "platform/base/Trace.hpp"

#include "services/transportHTTPService/events/TransportHTTPEvent.hpp"

using namespace transportkit;
using tr::events::TransportHTTPEvent;
using tr::interfaces::AMFCallback;
using tr::serviceObject::TransportAMFServiceObject;

namespace {

struct Channel : Transport {
    std::vector<std::string> log;  // callbacks and object events in order
    // The suffix records whether a response object came along, so an expected "a:ok" proves both
    // that the call succeeded and that its callback got a response. The callback keeps a pointer
    // to the fixture and must not run after the test has ended.
    AMFCallback ok(const std::string& name) {
        return AMFCallback([this, name](const tr::AMFResponsePtr& r) { log.push_back(name + (r ? ":ok" : ":ok-null")); });
    }
    // A failure without a response logs "a:err" and one that carries a response logs
    // "a:err-reply". The tests here expect the first form throughout, so a failure that began to
    // hand over a reply would show up.
    AMFCallback err(const std::string& name) {
        return AMFCallback([this, name](const tr::AMFResponsePtr& r) { log.push_back(name + (r ? ":err-reply" : ":err")); });
    }
    // Logs the object's events as type@identifier. The identifier is that of the object whose
    // proxy carried the call, which need not be the one the call was made on. The cast relies on
    // both event types being dispatched as TransportHTTPEvent.
    void watch(const tr::interfaces::ITransportAMFServiceObjectPtr& o) {
        for (const char* t : {TransportHTTPEvent::RECEIVE_COMPLETED, TransportHTTPEvent::SEND_ERROR})
            o->addEventListener(t, platform::events::Listener([this, t](platform::events::Event& e) {
                auto& te = static_cast<TransportHTTPEvent&>(e);
                log.push_back(std::string(t) + "@" + te.uniqueIdentifier().value_or(""));
            }));
    }
    void loggedIn() {
        // A successful log-in puts the member in the logged-in state.
        service->setApiDomain(std::string("https://api.test"));
        // The last argument leaves out the account load that otherwise follows a log-in, so the
        // wire is free again after the single answer below.
        service->performLogin(std::string("tumlet"), std::string("pw"), std::nullopt, false);
        wire->result(reply(session("S1"), Value::object({{"status", true}})));
        settle();
        ASSERT_TRUE(service->loggedIn());
        // Forgets the log-in's own call and events, so that sent[0] and the first entry in events
        // belong to the test that called this.
        wire->sent.clear();
        events.clear();
    }
    std::shared_ptr<tr::proxies::AMFServerProxy> proxyOf(const tr::interfaces::ITransportAMFServiceObjectPtr& o) {
        return std::dynamic_pointer_cast<tr::proxies::AMFServerProxy>(o->proxy());
    }
};

}  // namespace

TEST_F(Channel, RefusalsEndAtOnceAndQueueNothing) {
    auto o = service->amfServiceObject();
    // No network: severity 4, counted, error callback, whether or not there is a session.
    network = false;
    haveSession();
    o->makeAMFRequest("UserService.get", ok("a"), err("a"));
    // Read without settle(): a refusal runs the error callback inside makeAMFRequest() itself.
    EXPECT_EQ(log, (std::vector<std::string>{"a:err"}));
    EXPECT_EQ(reports, (std::vector<std::string>{"SEV_4_ERROR Call failed because there is no network connection available!"}));
    EXPECT_EQ(pages, (std::vector<std::string>{"/TransportHTTPService/no-network-connection-available"}));
    // Availability follows the session and not the network, so the refusal above leaves it true.
    EXPECT_TRUE(service->isCommunicationAvailable());
    // No session while logged out: error callback, no severity-1 report.
    network = true;
    // With the network back, the missing session is the one reason left for a refusal.
    TransportAMFServiceObject::CURRENT_SESSION = nullptr;
    reports.clear();
    o->makeAMFRequest("UserService.get", ok("b"), err("b"));
    EXPECT_EQ(log.back(), "b:err");
    EXPECT_TRUE(reports.empty());
    settle();
    // Checked after settle(), because a call that was merely put off would have reached the wire
    // by then.
    EXPECT_TRUE(wire->sent.empty());
    EXPECT_EQ(service->amfRequestManager().size(), 0u);
}

TEST_F(Channel, ACallOnACleanedUpObjectStillEndsOnceWithItsErrorCallback) {
    loggedIn();
    auto o = service->amfServiceObject();
    // No call is in progress, so nothing delays this clean-up; the busy case has its own test
    // below.
    o->cleanup();
    o->makeAMFRequest("UserService.get", ok("a"), err("a"));
    o->makeAMFRequestWithNoSession("UserService.get", ok("b"), err("b"));
    EXPECT_TRUE(log.empty());  // later, never inside the call
    settle();
    EXPECT_EQ(log, (std::vector<std::string>{"a:err", "b:err"}));
    EXPECT_TRUE(wire->sent.empty());
}

TEST_F(Channel, SessionGoesFirstAndEveryReplyUpdatesIt) {
    loggedIn();
    auto o = service->amfServiceObject();
    watch(o);
    o->makeAMFRequest("UserService.get", ok("a"), err("a"), {Value(7), Value("x")});
    ASSERT_EQ(wire->sent.size(), 1u);
    EXPECT_EQ(wire->sent[0].uri, "https://api.test/?v=1.0.1");
    // The session is put in front of the two given arguments, which makes three: session, 7, "x".
    ASSERT_EQ(wire->sent[0].args.size(), 3u);
    EXPECT_EQ(wire->sent[0].args[0].get("id").asString(), "S1");
    EXPECT_EQ(wire->sent[0].args[1].toInt32(), 7);
    wire->result(reply(session("S2")));
    settle();
    EXPECT_EQ(TransportAMFServiceObject::CURRENT_SESSION.get("id").asString(), "S2");
    // Object event first, then the service-wide copy, then the callback.
    EXPECT_EQ(log, (std::vector<std::string>{"RECEIVE_COMPLETED@" + o->uniqueIdentifier(), "a:ok"}));
    EXPECT_EQ(events, (std::vector<std::string>{"RECEIVE_COMPLETED"}));

    // A call without a session is not expected to bring one: no warning.
    platform::base::CapturingTraceSink traces;
    o->makeAMFRequestWithNoSession("RegistryService.getClientRegistry", ok("n"), err("n"));
    wire->result(reply(Value()));
    settle();
    EXPECT_EQ(log.back(), "n:ok");
    EXPECT_FALSE(traces.contains(TransportAMFServiceObject::NO_SESSION_TRACE));
    // The reply without a session left S2 alone. Had the call been treated as a session call, the
    // missing session would have cleared it.
    EXPECT_EQ(TransportAMFServiceObject::CURRENT_SESSION.get("id").asString(), "S2");

    // A session call whose reply lacks the session clears it, with the
    // warning; the next is refused.
    o->makeAMFRequest("UserService.get", ok("b"), err("b"));
    wire->result(reply(Value()));
    settle();
    // The call that lost the session still counts as a success; the loss is felt by the next one.
    EXPECT_EQ(log.back(), "b:ok");
    // The sink has been listening since before the sessionless call, so a count of one also proves
    // that that call added no warning.
    EXPECT_EQ(traces.count(TransportAMFServiceObject::NO_SESSION_TRACE), 1u);
    EXPECT_FALSE(service->isCommunicationAvailable());
    o->makeAMFRequest("UserService.get", ok("c"), err("c"));
    EXPECT_EQ(log.back(), "c:err");
    // Here the session was lost after a log-in, which is reported at severity 1. The same refusal
    // while logged out makes no report.
    EXPECT_EQ(reports.back(), std::string("SEV_1_ERROR ") + TransportAMFServiceObject::NO_SESSION_MESSAGE);
}

TEST_F(Channel, OneCallOnTheWireAndWaitingCallsTakeTheNewestSession) {
    loggedIn();
    auto a = service->amfServiceObject();
    auto b = service->amfServiceObject();
    auto c = service->amfServiceObject();
    watch(a);
    watch(b);
    a->makeAMFRequest("A.first", ok("a1"), err("a1"));
    a->makeAMFRequest("A.second", ok("a2"), err("a2"));  // waits in the service-wide queue
    b->makeAMFRequest("B.call", ok("b"), err("b"));      // b is free: takes A.second
    c->makeAMFRequest("C.call", ok("c"), err("c"));      // c takes B.call
    // Four calls were made. A.first is on the wire, A.second waits with b and B.call with c, which
    // gives the 2 below. C.call is still in the service-wide queue and is not counted here.
    EXPECT_EQ(wire->sent.size(), 1u);
    EXPECT_EQ(tr::proxies::AMFServerProxy::queuedCalls(), 2u);
    wire->result(reply(session("S2")));
    settle();
    ASSERT_EQ(wire->sent.size(), 2u);
    EXPECT_EQ(wire->sent[1].command, "A.second");
    EXPECT_EQ(wire->sent[1].args[0].get("id").asString(), "S2");  // waited, goes with the newest
    // An answer frees the wire for one waiting call, which goes out during settle(). Two results
    // in a row without it would leave the second with no call to answer.
    wire->result(reply(session("S3")));
    settle();
    wire->result(reply(session("S4")));
    settle();
    // a, free again after A.first, took C.call: it went out last, on a's proxy.
    ASSERT_EQ(wire->sent.size(), 4u);
    EXPECT_EQ(wire->sent[2].command, "B.call");
    EXPECT_EQ(wire->sent[3].command, "C.call");
    wire->result(reply(session("S5")));
    settle();
    // Events come from the carrier and callbacks from the caller. A.second was made on a but shows
    // b's identifier, and C.call shows a's. B.call went out through c, which is not watched, so
    // "b:ok" has no event in front of it.
    EXPECT_EQ(log, (std::vector<std::string>{"RECEIVE_COMPLETED@" + a->uniqueIdentifier(), "a1:ok",
                                             "RECEIVE_COMPLETED@" + b->uniqueIdentifier(), "a2:ok", "b:ok",
                                             "RECEIVE_COMPLETED@" + a->uniqueIdentifier(), "c:ok"}));
    EXPECT_FALSE(tr::proxies::AMFServerProxy::callOnWire());
}

TEST_F(Channel, TimeOutOnTheFrame1350AndOnlyOnStage) {
    loggedIn();
    auto o = service->amfServiceObject();
    watch(o);
    o->makeAMFRequest("Slow.call", ok("a"), err("a"));
    clock.runFrames(1349);
    EXPECT_TRUE(log.empty());
    clock.runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"SEND_ERROR@" + o->uniqueIdentifier(), "a:err"}));
    // A time-out makes two reports in this order: the proxy's closing message, then the service's
    // default severity-1 message.
    EXPECT_EQ(reports, (std::vector<std::string>{std::string("SEV_1_ERROR ") + tr::proxies::AMFServerProxy::CLOSE_MESSAGE,
                                                 std::string("SEV_1_ERROR ") + tr::TransportHTTPService::DEFAULT_SEV1_MESSAGE}));
    EXPECT_EQ(pages, (std::vector<std::string>{"/TransportHTTPService/request-time-out"}));
    EXPECT_FALSE(service->isCommunicationAvailable());  // a session call ended without a session
    EXPECT_FALSE(tr::proxies::AMFServerProxy::callOnWire());
    // The late answer of the dropped call reaches nobody.
    EXPECT_TRUE(wire->open.empty());

    // A call answered on frame 1349 is a normal answer; off stage nothing times out.
    haveSession();
    log.clear();
    o->makeAMFRequest("Slow.call", ok("b"), err("b"));
    // The frames are counted per call. If the 1350 frames of the first call carried over, this one
    // would have ended at once.
    clock.runFrames(1349);
    wire->result(reply(session("S5")));
    // This would be the 1350th frame. The answer given before it is taken first, so the call ends
    // normally.
    clock.runFrames(1);
    EXPECT_EQ(log.back(), "b:ok");
    stage.removeChild(root);
    o->makeAMFRequest("Slow.call", ok("c"), err("c"));
    // More than twice the limit. With root off the stage the frames do not count, and the call
    // stays open without either callback.
    clock.runFrames(3000);
    EXPECT_EQ(log.back(), "b:ok");
}

TEST_F(Channel, FailureEndingsEachEndTheCallOnce) {
    loggedIn();
    auto o = service->amfServiceObject();
    watch(o);
    struct Case {
        const char* name;
        std::function<void()> end;
        std::vector<std::string> reports;
    };
    std::string sev1 = std::string("SEV_1_ERROR ") + tr::TransportHTTPService::DEFAULT_SEV1_MESSAGE;
    std::string close = std::string("SEV_1_ERROR ") + tr::proxies::AMFServerProxy::CLOSE_MESSAGE;
    // The last two cases arrive as results and not as faults: a body with a faultString and a null
    // result are both treated as failures. The closing message is reported for the failed HTTP
    // call alone; the other cases give the default message by itself.
    std::vector<Case> cases = {
        {"fault", [&] { wire->fault(Value::object({{"faultCode", "X"}})); }, {sev1}},
        {"http500", [&] { wire->status("NetConnection.Call.Failed", "HTTP: Status 500"); }, {close, sev1}},
        {"badVersion", [&] { wire->status("NetConnection.Call.BadVersion", ""); }, {sev1}},
        {"faultShaped", [&] { wire->result(Value::object({{"faultString", "boom"}})); }, {sev1}},
        {"empty", [&] { wire->result(nullptr); }, {sev1}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed in each round, because the failure before it left no session and the call would
        // be refused before it reached the wire.
        haveSession();
        log.clear();
        reports.clear();
        o->makeAMFRequest("X.call", ok("a"), err("a"));
        c.end();
        settle();
        EXPECT_EQ(log, (std::vector<std::string>{"SEND_ERROR@" + o->uniqueIdentifier(), "a:err"}));
        EXPECT_EQ(reports, c.reports);
        EXPECT_FALSE(tr::proxies::AMFServerProxy::callOnWire());
        clock.runFrames(1400);  // no later time-out of an ended call
        // One event and one callback make two entries; a second ending of the same call would add
        // more.
        EXPECT_EQ(log.size(), 2u);
    }
    // A network-change status ends nothing.
    haveSession();
    log.clear();
    o->makeAMFRequest("X.call", ok("b"), err("b"));
    wire->status("NetConnection.Connect.NetworkChange", "");
    settle();
    EXPECT_TRUE(log.empty());
}

TEST_F(Channel, ServerErrorRecordsBySeverity) {
    // A reply's error is read only when it is a PError record; a plain object is not.
    loggedIn();
    auto o = service->amfServiceObject();
    o->makeAMFRequest("X.call", ok("a"), err("a"));
    auto body = reply(session("S2"));
    // The severity named here would send the call to its error callback if the object were read as
    // an error record, so "a:ok" proves that its type decides.
    body.set("error", Value::object({{"severity", "SEV_1_ERROR"}, {"message", "m"}}));
    wire->result(body);
    settle();
    EXPECT_EQ(log, (std::vector<std::string>{"a:ok"}));
}

TEST_F(Channel, CleanupOfABusyObjectWaitsForItsCall) {
    loggedIn();
    auto o = std::dynamic_pointer_cast<TransportAMFServiceObject>(service->amfServiceObject());
    o->makeAMFRequest("X.call", ok("a"), err("a"));
    o->cleanup();
    // cleanup() during a call only marks the object. The proxy has to live until the answer is in,
    // or the caller would get neither callback.
    EXPECT_TRUE(o->cleanupPending());
    wire->result(reply(session("S2")));
    settle();
    EXPECT_EQ(log, (std::vector<std::string>{"a:ok"}));
    EXPECT_TRUE(o->isCleanedUp());
    // The proxy is given up when the clean-up is carried out, so whoever still holds the object
    // must expect null from proxy().
    EXPECT_EQ(o->proxy(), nullptr);
}

TEST_F(Channel, MakeRequestOnTheAMFObjectIsRefused) {
    auto o = service->amfServiceObject();
    // No log-in or session is set up: this kind of request is refused on an AMF object before
    // either matters.
    o->makeRequest("a", "b");
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "SEV_4_ERROR Attempt to invoke makeRequest() on TransportAMFServiceObject, use makeAMFRequest() instead"}));
}
