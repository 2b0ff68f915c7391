// The transport against a real world server on 127.0.0.1, with the frames
// on the manual clock.
#include "TransportKit.hpp"

#include "platform/amf/RemotingConnection.hpp"
#include "platform/reflect/Reflectable.hpp"
#include "services/transportHTTPService/events/TransportHTTPEvent.hpp"
#include "support/worldServer/WorldServer.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPConfig.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/rezodida/IPMessageCenterState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/rezodida/IPRezodidaState.hpp"

using namespace transportkit;
using tr::events::TransportHTTPEvent;
using tr::interfaces::AMFCallback;
using tr::serviceObject::TransportAMFServiceObject;
using worldserver::Behaviour;
using worldserver::WorldServer;

namespace {

// Runs the same service over real HTTP against a server started by the fixture. Two kinds of time
// are kept apart: answers come in real time and are awaited with waitFor(), while the frames that
// count towards a time-out move only when a test calls runFrames(). A slow machine therefore
// cannot bring about a time-out, and the frame limits can be tested exactly.
struct Loopback : Transport {
    WorldServer server;
    std::vector<std::string> log;
    // Keeps the base fixture from putting the scripted wire in, so these tests work with server
    // and leave wire alone.
    bool scriptedWire() const override { return false; }
    void SetUp() override {
        Transport::SetUp();
        // Name and password must agree with those used in logIn(), or the tests that need a member
        // fail at their first step.
        server.addAccount({7, "tumlet", "pw", "tok", 0});
        server.start();
        service->setApiDomain(server.url());
    }
    void TearDown() override {
        // The reverse order of SetUp(): the server stops before the fixture it sends answers to is
        // taken down.
        server.stop();
        Transport::TearDown();
    }
    AMFCallback ok(const std::string& n) {
        return AMFCallback([this, n](const tr::AMFResponsePtr& r) { log.push_back(n + (r ? ":ok" : ":ok-null")); });
    }
    // Tells only that a call failed. A test that must know whether the call left the client uses
    // makeAMFCall() with an AMFFailureCallback.
    AMFCallback err(const std::string& n) {
        return AMFCallback([this, n](const tr::AMFResponsePtr& r) { log.push_back(n + (r ? ":err-reply" : ":err")); });
    }
    // Handles incoming answers and posted work until pred holds, and gives false if it does not
    // come about. Callers assert the result, since the checks after it would otherwise read a
    // state that was never reached.
    bool waitFor(const std::function<bool()>& pred) { return clock.runUntil(pred); }
    // Without moving the manual clock: the server has carried out every call
    // it got (one whose client gave up on it too) and every answer and
    // completion has come in.
    void quiet() {
        // The first count grows when the server finishes a call and the second when it receives
        // one, so equal counts mean that it has none in hand. This has to come before the settling
        // below, because an unfinished call could still send something.
        EXPECT_TRUE(waitFor([&] { return server.handledCount() == server.callCount(); }))
            << "the server never finished a call";
        // The argument true includes work on other threads. While a test holds an answer back on
        // purpose it must use false, or it would wait for something that cannot come.
        EXPECT_TRUE(clock.settle(true)) << "work handed to other threads never came back";
    }
    void logIn() {
        // Needed when a loop logs in again: with the member still logged in, the wait below would
        // be satisfied before the new answer had arrived.
        service->performLogout(true);
        service->performLogin(std::string("tumlet"), std::string("pw"), std::nullopt, false);
        ASSERT_TRUE(waitFor([&] { return service->loggedIn(); }));
        // Drops the log-in's events and reports, but leaves log alone; tests that run in a loop
        // clear it themselves.
        events.clear();
        reports.clear();
    }
    // Over the real connection the session is a typed record, so its id is read by reflection and
    // not with get() as for the plain objects of the scripted wire. Without such a record the
    // result is an empty text, so a comparison fails cleanly.
    std::string sessionId() {
        auto s = TransportAMFServiceObject::CURRENT_SESSION.asRefOf<platform::reflect::Reflectable>();
        return s ? s->getProperty("id").toString() : std::string();
    }
};

}  // namespace

TEST_F(Loopback, LogInSetsTheSessionAndTheNextSessionCallCarriesIt) {
    int succeeded = 0;
    service->addEventListener("LOGIN_SUCCEEDED_EVENT",
                              platform::events::Listener([&](platform::events::Event&) { ++succeeded; }));
    service->performLogin(std::string("tumlet"), std::string("pw"));  // with the account load
    // The count reaches two when the server receives the load call. The second condition also
    // waits for its answer, so session and events are final afterwards.
    ASSERT_TRUE(waitFor([&] { return server.callCount() == 2 && !tr::proxies::AMFServerProxy::callOnWire(); }));
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(service->loggedIn());
    EXPECT_EQ(sessionId(), "session-1");
    auto calls = server.calls();
    EXPECT_EQ(calls[0].method, "AccountService.login");
    EXPECT_EQ(calls[0].contentType, "application/x-amf");
    EXPECT_EQ(calls[0].query, "v=1.0.1");
    // Three arguments, with no session among them: the log-in is made before there is one.
    ASSERT_EQ(calls[0].args.size(), 3u);
    EXPECT_EQ(calls[0].args[2].asString(), "1.0.1");
    EXPECT_EQ(calls[1].method, "AccountService.load");
    EXPECT_EQ(calls[1].sessionId, "session-1");
    // The last entry is the answer to the load; the log-in gave the first two.
    EXPECT_EQ(events, (std::vector<std::string>{"RECEIVE_COMPLETED", "LOGIN_SUCCEEDED_EVENT", "RECEIVE_COMPLETED"}));

    // A wrong password is a failed log-in.
    service->performLogin(std::string("tumlet"), std::string("wrong"), std::nullopt, false);
    // The last event so far is the load's RECEIVE_COMPLETED, so this condition cannot be met by an
    // old failure.
    ASSERT_TRUE(waitFor([&] { return events.back() == "LOGIN_FAILED_EVENT"; }));
    // A failed attempt also takes away the logged-in state that the earlier success had given.
    EXPECT_FALSE(service->loggedIn());
}

TEST_F(Loopback, TwoCallsMadeTogetherGoOnTheWireOneAfterTheOther) {
    logIn();
    // The server holds this answer until release(), so the second call is made while the first is
    // certain to be open.
    server.script("VozizidOruService.sync", Behaviour::Late);
    auto a = service->amfServiceObject();
    auto b = service->amfServiceObject();
    a->makeAMFRequest("VozizidOruService.sync", ok("a"), err("a"), {Value::object({{"score", 10}})});
    b->makeAMFRequest("VozizidOruService.load", ok("b"), err("b"));
    ASSERT_TRUE(waitFor([&] { return server.callCount() == 2; }));
    // Gives load every chance to go out. Network work is left out of the waiting, because the held
    // sync would keep it from ending.
    ASSERT_TRUE(clock.settle(false));
    // The log-in, and the held sync: load waits, and is not on its way either.
    EXPECT_EQ(platform::loop::EventLoop::instance().outstanding(platform::loop::EventLoop::Work::Network), 1u);
    EXPECT_EQ(server.callCount(), 2u);
    server.release();
    ASSERT_TRUE(waitFor([&] { return log.size() == 2; }));
    // The callbacks come in the order of the calls, though they were made on two different
    // objects.
    EXPECT_EQ(log, (std::vector<std::string>{"a:ok", "b:ok"}));
    EXPECT_EQ(server.methods(), (std::vector<std::string>{"AccountService.login", "VozizidOruService.sync",
                                                          "VozizidOruService.load"}));
}

TEST_F(Loopback, AStalledCallEndsByTimeOutOnFrame1350) {
    logIn();
    server.script("VozizidOruService.sync", Behaviour::Late);
    auto o = service->amfServiceObject();
    o->addEventListener(TransportHTTPEvent::SEND_ERROR,
                        platform::events::Listener([&](platform::events::Event&) { log.push_back("SEND_ERROR"); }));
    o->makeAMFRequest("VozizidOruService.sync", ok("a"), err("a"));
    // Makes sure that the request has arrived, so the frames below run against a server that
    // really keeps silent. Waiting does not move the frame count, which is why exactly 1349 more
    // leave the call open.
    ASSERT_TRUE(waitFor([&] { return server.callCount() == 2; }));
    clock.runFrames(1349);
    EXPECT_TRUE(log.empty());
    clock.runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"SEND_ERROR", "a:err"}));
    EXPECT_EQ(reports, (std::vector<std::string>{std::string("SEV_1_ERROR ") + tr::proxies::AMFServerProxy::CLOSE_MESSAGE,
                                                 std::string("SEV_1_ERROR ") + tr::TransportHTTPService::DEFAULT_SEV1_MESSAGE}));
    EXPECT_EQ(pages, (std::vector<std::string>{"/TransportHTTPService/request-time-out"}));
    EXPECT_FALSE(service->isCommunicationAvailable());

    // The late answer reaches nobody; the channel serves the next call.
    server.release();
    // Nothing is expected to happen, so there is no condition to wait for. An unchanged log proves
    // something only once the server has finished and all its answers are in.
    quiet();
    EXPECT_EQ(log.size(), 2u);
    // Made without a session because the timed-out call took the session with it, and a session
    // call would be refused.
    o->makeAMFRequestWithNoSession("RegistryService.getClientRegistry", ok("b"), err("b"));
    ASSERT_TRUE(waitFor([&] { return log.size() == 3; }));
    EXPECT_EQ(log.back(), "b:ok");
}

TEST_F(Loopback, ServerSideFailuresEachEndTheirCallOnce) {
    std::string sev1 = std::string("SEV_1_ERROR ") + tr::TransportHTTPService::DEFAULT_SEV1_MESSAGE;
    std::string close = std::string("SEV_1_ERROR ") + tr::proxies::AMFServerProxy::CLOSE_MESSAGE;
    struct Case {
        Behaviour behaviour;
        const char* name;
        std::vector<std::string> log;
        std::vector<std::string> reports;
        // Whether a session is left when the call has ended, and with it whether the next session
        // call would be let through.
        bool sessionAfter;
    };
    // An error record of severity 1 fails the call and puts its own message in place of the
    // default one. Severity 2 is reported as well, but the call succeeds and the session stays. A
    // dropped session is a success without any report, yet it leaves nothing for the next call to
    // send.
    std::vector<Case> cases = {
        {Behaviour::Http500, "500", {"SEND_ERROR", "a:err"}, {close, sev1}, false},
        {Behaviour::Fault, "fault", {"SEND_ERROR", "a:err"}, {sev1}, false},
        {Behaviour::Sev1Error, "sev1", {"SEND_ERROR", "a:err"}, {"SEV_1_ERROR scripted severity 1"}, false},
        {Behaviour::FaultShaped, "fault-shaped", {"SEND_ERROR", "a:err"}, {sev1}, false},
        {Behaviour::DropSession, "dropped session", {"RECEIVE_COMPLETED", "a:ok"}, {}, false},
        {Behaviour::Sev2Error, "sev2", {"RECEIVE_COMPLETED", "a:ok"}, {"SEV_2_ERROR scripted severity 2"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Five of the six cases leave no session, so each round needs a log-in of its own; it also
        // empties reports.
        logIn();
        // A new object for each round keeps the listeners of earlier rounds from logging the same
        // event again.
        auto o = service->amfServiceObject();
        for (const char* t : {TransportHTTPEvent::SEND_ERROR, TransportHTTPEvent::RECEIVE_COMPLETED})
            o->addEventListener(t, platform::events::Listener([this, t](platform::events::Event&) { log.push_back(t); }));
        server.script("VozizidOruService.sync", c.behaviour);
        log.clear();
        o->makeAMFRequest("VozizidOruService.sync", ok("a"), err("a"));
        // A call ends with two entries, the object's event and then the callback. Waiting for at
        // least two lets an extra one show up in the comparison below.
        ASSERT_TRUE(waitFor([&] { return log.size() >= 2; }));
        quiet();
        clock.runFrames(1400);  // nothing more: no time-out of an ended call
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(service->isCommunicationAvailable(), c.sessionAfter);
        o->cleanup();
    }
}

TEST_F(Loopback, BadRepliesEndThroughTheErrorPathAndTheNextCallIsServed) {
    // The size limit belongs to the real connection, so the cast also proves that the scripted
    // wire is not in use.
    auto connection = std::dynamic_pointer_cast<platform::amf::RemotingConnection>(tr::proxies::AMFServerProxy::connection());
    ASSERT_TRUE(connection);
    connection->maxReplyBytes = 64 * 1024;
    // More than three times the limit of 64 KB set above, so the oversize answer is cut off while
    // ordinary answers fit.
    server.oversizeBytes = 200 * 1024;
    struct Case {
        Behaviour behaviour;
        const char* trace;
    } cases[] = {{Behaviour::Truncated, "NetConnection.Call.BadVersion"},
                 {Behaviour::Garbage, "NetConnection.Call.BadVersion"},
                 {Behaviour::WrongContent, "Reply is not an answer to this call"},
                 {Behaviour::Oversize, "HTTP: Failed (response too large)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        // A new sink for each case: two of them expect the same text, and a shared sink would let
        // the first one's trace satisfy the second.
        platform::base::CapturingTraceSink traces;
        server.script("RegistryService.getClientRegistry", c.behaviour);
        auto o = service->amfServiceObject();
        log.clear();
        // No log-in is needed for a call without a session, which keeps this test to the reading
        // of replies.
        o->makeAMFRequestWithNoSession("RegistryService.getClientRegistry", ok("a"), err("a"));
        ASSERT_TRUE(waitFor([&] { return !log.empty(); }));
        EXPECT_EQ(log, (std::vector<std::string>{"a:err"}));
        EXPECT_TRUE(traces.contains(c.trace));
        server.script("RegistryService.getClientRegistry", Behaviour::Normal);
        // Uses the same object and connection again on purpose: an unreadable reply must not leave
        // either of them blocked.
        o->makeAMFRequestWithNoSession("RegistryService.getClientRegistry", ok("b"), err("b"));
        ASSERT_TRUE(waitFor([&] { return log.size() == 2; }));
        EXPECT_EQ(log.back(), "b:ok");
    }
}

TEST_F(Loopback, LogOutClearsTheSession) {
    logIn();
    ASSERT_TRUE(service->isCommunicationAvailable());
    EXPECT_EQ(server.liveSessions(), 1u);
    service->performLogout(false);
    // logIn() emptied events, so the first one to arrive belongs to the log-out.
    ASSERT_TRUE(waitFor([&] { return !events.empty(); }));
    EXPECT_EQ(events.back(), "LOGOUT_EVENT");
    EXPECT_FALSE(service->loggedIn());
    EXPECT_FALSE(service->isCommunicationAvailable());
    EXPECT_EQ(server.methods().back(), "AccountService.logout");
    // The log-out call itself still carries the session. It must therefore be cleared only after
    // the call has gone out, or the server could not tell which one to end.
    EXPECT_EQ(server.calls().back().sessionId, "session-1");
    EXPECT_EQ(server.liveSessions(), 0u);
}

// A failed call says whether it reached the server: only a call that never
// went out may be made again; every lost or unreadable answer is unknown.
TEST_F(Loopback, AFailedCallTellsWhetherItReachedTheServer) {
    using tr::interfaces::CallFailure;
    auto connection = std::dynamic_pointer_cast<platform::amf::RemotingConnection>(tr::proxies::AMFServerProxy::connection());
    ASSERT_TRUE(connection);
    connection->maxReplyBytes = 64 * 1024;
    server.oversizeBytes = 200 * 1024;
    std::vector<std::string> outcomes;
    // One round: log in, bring about the trouble with before(), make the call, wait for its end
    // and put things back. before() runs after the log-in because that needs the network and the
    // server itself, and because it would replace a session cleared earlier.
    auto call = [&](auto&& before) {
        logIn();
        before();
        outcomes.clear();
        auto o = service->amfServiceObject();
        o->makeAMFCall("VozizidOruService.sync", ok("a"),
                       tr::interfaces::AMFFailureCallback([&](const tr::AMFResponsePtr&, CallFailure how) {
                           outcomes.push_back(tr::interfaces::toString(how));
                       }));
        // Either ending stops the wait. An unexpected success goes to log and leaves outcomes
        // empty, so the caller's comparison fails at once.
        EXPECT_TRUE(waitFor([&] { return !outcomes.empty() || !log.empty(); }));
        quiet();
        o->cleanup();
        log.clear();
        // The method goes back to its ordinary answer before the next round.
        server.unscript("VozizidOruService.sync");
    };
    struct Case {
        Behaviour behaviour;
        const char* name;
    } unknown[] = {{Behaviour::Http500, "500"},         {Behaviour::Fault, "fault"},
                   {Behaviour::Sev1Error, "sev1"},      {Behaviour::FaultShaped, "fault-shaped"},
                   {Behaviour::Truncated, "truncated"}, {Behaviour::Garbage, "garbage"},
                   {Behaviour::WrongContent, "wrong"},  {Behaviour::Oversize, "oversize"},
                   {Behaviour::DoneThen500, "done, then 500"}};
    // The last case shows why these are all unknown: the server did the work and then answered
    // 500, which the client cannot tell from a plain 500. Repeating the call could do the work
    // twice.
    for (const auto& c : unknown) {
        SCOPED_TRACE(c.name);
        call([&] { server.script("VozizidOruService.sync", c.behaviour); });
        EXPECT_EQ(outcomes, std::vector<std::string>{"unknown"});
    }
    {
        SCOPED_TRACE("late, cut by the frame time-out");
        // Written out instead of using call(), because the frames have to run between the arrival
        // of the call and its end.
        logIn();
        server.hold();
        server.script("VozizidOruService.sync", Behaviour::Late);
        // The cases above have already brought sync calls to the server, so the new one is counted
        // from here.
        size_t before = server.callsOf("VozizidOruService.sync");
        outcomes.clear();
        auto o = service->amfServiceObject();
        o->makeAMFCall("VozizidOruService.sync", ok("a"),
                       tr::interfaces::AMFFailureCallback(
                           [&](const tr::AMFResponsePtr&, CallFailure how) { outcomes.push_back(toString(how)); }));
        ASSERT_TRUE(waitFor([&] { return server.callsOf("VozizidOruService.sync") == before + 1; }));
        // Well past the limit of 1350, so the call is cut while its answer is still held.
        clock.runFrames(1400);
        EXPECT_EQ(outcomes, std::vector<std::string>{"unknown"});
        // Must come before quiet(), which waits until the server has finished what it received and
        // would wait in vain for a held call.
        server.release();
        quiet();
        o->cleanup();
        server.unscript("VozizidOruService.sync");
    }
    // The mark for the last check: from here on no sync may arrive.
    size_t syncs = server.callsOf("VozizidOruService.sync");
    {
        SCOPED_TRACE("no network");
        call([&] { network = false; });
        // Restored at once, since the next round begins with a log-in over the network.
        network = true;
        EXPECT_EQ(outcomes, std::vector<std::string>{"not sent"});
    }
    {
        SCOPED_TRACE("no session");
        // The member stays logged in and just the session is gone, so the channel itself refuses
        // the call.
        call([&] { TransportAMFServiceObject::CURRENT_SESSION = nullptr; });
        EXPECT_EQ(outcomes, std::vector<std::string>{"not sent"});
    }
    {
        SCOPED_TRACE("connection refused");
        // Network flag and session are both in order here, so the call passes the channel's own
        // refusals and fails on connecting. That is still before the server could have received
        // it.
        call([&] { server.stop(); });
        EXPECT_EQ(outcomes, std::vector<std::string>{"not sent"});
        // Takes the old port again because the service keeps the address it was given in SetUp().
        server.start(server.port());
    }
    EXPECT_EQ(server.callsOf("VozizidOruService.sync"), syncs);  // none of these reached the server
}

TEST_F(Loopback, TheAccountLoadsConfigurationKeepsItsNestedStatesAsRecords) {
    // Nothing here makes the object library: the server registers the
    // aliases of every record it may send on its own.
    logIn();
    platform::base::Value result;
    auto o = service->amfServiceObject();
    o->makeAMFRequest("AccountService.load", AMFCallback([&](const tr::AMFResponsePtr& r) {
                          // A response may be missing; result then stays as it was made, and the
                          // array check below fails instead of this callback.
                          if (r) result = r->result;
                          log.push_back("ok");
                      }),
                      err("load"));
    ASSERT_TRUE(waitFor([&] { return !log.empty(); }));
    // The answer is a list with one entry, and that entry is the configuration.
    ASSERT_TRUE(result.isArray() && result.size() == 1);
    // The conversion gives null when the value is not a record of that type, so the checks for
    // null are what proves that the types survived the trip.
    auto config = result.at(0).asRefOf<utilities::pObjectLibrary::interfaces::amf::IPConfig>();
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->getRezodidaState(), nullptr);
    // The two states hold different numbers, 2 and 1, so a mix-up between them would be noticed.
    EXPECT_EQ(config->getRezodidaState()->getUnread(), 2);
    ASSERT_NE(config->getMessageCenterState(), nullptr);
    EXPECT_EQ(config->getMessageCenterState()->getUnread(), 1);
}
