/*
 * Takes the service through log-in and log-out and checks what is sent, which events come and what
 * state is left. performLogin() first looks at the credentials, the address and the network and
 * can fail without a call; otherwise it sends one call without a session, and the answer's status
 * and error decide. Success sets the session, raises the event and then, unless told not to, loads
 * the account. Without network a hook in the ServiceLinks singleton decides instead, and the tests
 * set such hooks before the call that uses them. A log-out completes whatever the server says.
 */
#include "TransportKit.hpp"

#include "services/transportHTTPService/events/TransportHTTPEvent.hpp"

using namespace transportkit;
using tr::controller::LoginSessionController;
using tr::events::TransportHTTPEvent;
using tr::serviceObject::TransportAMFServiceObject;

namespace {
struct Login : Transport {
    // The smallest answer that counts as success: a session and a true status, with no error.
    Value ok() { return reply(session("S1"), Value::object({{"status", true}})); }
    void SetUp() override {
        // Has to come first, because service belongs to the base fixture.
        Transport::SetUp();
        service->setApiDomain(std::string("https://api.test"));
    }
};
}  // namespace

TEST_F(Login, VersionTextOnDeviceAndDesktop) {
    struct Case {
        bool device;
        std::optional<std::string> version;
        // The caller's version text counts on a device only: "2.5" goes out unchanged there, while
        // on the desktop 1.0.1 is sent in its place.
        std::string sent;
    } cases[] = {{true, std::string(""), "1.0.1"}, {true, std::string("2.5"), "2.5"}, {false, std::string("2.5"), "1.0.1"}};
    for (const auto& c : cases) {
        // The platform is asked about through a shared hook, so it is set anew for each case
        // before performLogin() runs.
        tr::controller::ServiceLinks::instance().isDevice = [&] { return c.device; };
        wire->sent.clear();
        service->performLogin(std::string("tumlet"), std::string("pw"), c.version, false);
        ASSERT_EQ(wire->sent.size(), 1u);
        EXPECT_EQ(wire->sent[0].command, "AccountService.login");
        ASSERT_EQ(wire->sent[0].args.size(), 3u);  // no session in front
        EXPECT_EQ(wire->sent[0].args[2].asString(), c.sent);
        // Frees the wire for the next round. With this call unanswered, the next log-in would wait
        // and sent would stay empty.
        wire->result(ok());
        settle();
    }
}

TEST_F(Login, SuccessSetsSessionRaisesOneEventThenLoads) {
    std::vector<std::string> order;
    service->addEventListener("LOGIN_SUCCEEDED_EVENT",
                              platform::events::Listener([&](platform::events::Event&) { order.push_back("event"); }));
    service->performLogin(std::string("tumlet"), std::string("pw"));
    wire->result(ok());
    settle();
    EXPECT_TRUE(service->loggedIn());
    EXPECT_TRUE(service->isCommunicationAvailable());
    EXPECT_EQ(events, (std::vector<std::string>{"RECEIVE_COMPLETED", "LOGIN_SUCCEEDED_EVENT"}));
    // The load is a session call and would be refused without a session, so its place here also
    // proves that the session was set before it was made.
    ASSERT_EQ(wire->sent.size(), 2u);
    EXPECT_EQ(wire->sent[1].command, "AccountService.load");
    EXPECT_EQ(wire->sent[1].args.size(), 1u);  // the session only
}

TEST_F(Login, FailuresByReplyAndWithoutCall) {
    struct Case {
        const char* name;
        Value reply;
    };
    // Session and status in this answer still say success, so the error alone makes the log-in
    // fail.
    auto withError = ok();
    withError.set("error", Value::object({{"message", "x"}}));
    std::vector<Case> cases = {{"status false", reply(Value(), Value::object({{"status", false}}))},
                               {"error present", withError},
                               {"no result", reply(Value())}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the earlier rounds, so that the last event can only be this case's.
        events.clear();
        service->performLogin(std::string("tumlet"), std::string("pw"), std::nullopt, false);
        wire->result(c.reply);
        settle();
        EXPECT_FALSE(service->loggedIn());
        EXPECT_EQ(events.back(), "LOGIN_FAILED_EVENT");
    }
    // Without a password on a device: failed at once, nothing sent.
    size_t sent = wire->sent.size();
    events.clear();
    service->performLogin(std::string("tumlet"), std::nullopt);
    // Read without settle(): this failure is raised inside performLogin().
    EXPECT_EQ(events, (std::vector<std::string>{"LOGIN_FAILED_EVENT"}));
    EXPECT_EQ(wire->sent.size(), sent);
}

TEST_F(Login, TokenLoginOnDesktop) {
    tr::controller::ServiceLinks::instance().isDevice = [] { return false; };
    // Without arguments the stored user name and token are used. Neither is set yet, so the log-in
    // fails before a call is made.
    service->performLogin();
    EXPECT_EQ(events, (std::vector<std::string>{"LOGIN_FAILED_EVENT"}));  // no token yet
    service->setUserName(std::string("tumlet"));
    service->setToken(std::string("tok"));
    service->performLogin();
    // Still one call after two attempts, which proves that the first sent nothing.
    ASSERT_EQ(wire->sent.size(), 1u);
    EXPECT_EQ(wire->sent[0].command, "AccountService.desktopAMFLogin");
    EXPECT_EQ(wire->sent[0].args[0].asString(), "tumlet");
    EXPECT_EQ(wire->sent[0].args[1].asString(), "tok");
}

TEST_F(Login, AStaleAnswerOfAnOverlappingLoginChangesNothing) {
    service->performLogin(std::string("tumlet"), std::string("wrong"), std::nullopt, false);
    // Overrides the first attempt while that is still on the wire. This call has to wait there, so
    // the first answer to come in belongs to the attempt that no longer counts.
    service->performLogin(std::string("tumlet"), std::string("pw"), std::nullopt, false);
    wire->result(reply(Value(), Value::object({{"status", false}})));  // the first attempt's answer
    settle();
    // The channel still announces the answer, but the outdated attempt raises no
    // LOGIN_FAILED_EVENT. Otherwise listeners would hear of a failure while the second attempt is
    // under way.
    EXPECT_EQ(events, (std::vector<std::string>{"RECEIVE_COMPLETED"}));
    EXPECT_FALSE(service->loggedIn());
    // The second call went out once the first was answered, so this result is its own.
    wire->result(ok());
    settle();
    EXPECT_EQ(events, (std::vector<std::string>{"RECEIVE_COMPLETED", "RECEIVE_COMPLETED", "LOGIN_SUCCEEDED_EVENT"}));
    EXPECT_TRUE(service->loggedIn());
}

TEST_F(Login, CredentialsNeverReachEventsAndGoOnlyOverHttpsOrLoopback) {
    std::vector<size_t> argCounts;
    service->addEventListener("RECEIVE_COMPLETED", platform::events::Listener([&](platform::events::Event& e) {
                                  auto& te = static_cast<TransportHTTPEvent&>(e);
                                  // Counts the arguments a service-wide listener can see in the
                                  // request. The version test shows that the log-in puts three on
                                  // the wire.
                                  argCounts.push_back(te.request()->phpArgs().size());
                              }));
    platform::base::CapturingTraceSink traces;
    service->performLogin(std::string("tumlet"), std::string("s3cret-pw"), std::nullopt, false);
    wire->result(ok());
    settle();
    // One event with no arguments: they are taken out before the event reaches the listeners.
    EXPECT_EQ(argCounts, (std::vector<size_t>{0}));
    // The sink was in place before performLogin(), so lines written while the call was being sent
    // are searched too.
    for (const auto& line : traces.lines()) EXPECT_EQ(line.find("s3cret-pw"), std::string::npos) << line;

    // Plain http to another host: refused before anything is sent.
    service->setApiDomain(std::string("http://api.test"));
    wire->sent.clear();
    events.clear();
    service->performLogin(std::string("tumlet"), std::string("pw"));
    EXPECT_TRUE(wire->sent.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"LOGIN_FAILED_EVENT"}));

    for (const char* safe : {"https://api.test", "http://127.0.0.1:8080", "http://localhost", "http://[::1]:9",
                             "HTTP://LOCALHOST/gateway", "http://[0:0:0:0:0:0:0:1]/", "HTTPS://API.TEST/x"})
        EXPECT_TRUE(LoginSessionController::isSafeCredentialAddress(std::string(safe))) << safe;
    // The host is decided as the HTTP client decides it: a user-info part
    // before "@" never makes a remote host look local, and is refused.
    for (const char* unsafe : {"http://api.test", "http://127.0.0.1.evil.test", "http://localhost@evil.test",
                               "ftp://127.0.0.1", "http://10.0.0.1", "https://", "http://localhost:pw@evil.example/",
                               "http://127.0.0.1:1@evil.example:80/", "HTTP://LOCALHOST:x@evil.example",
                               "https://user:pw@api.test/", "http://[::1]@evil.example/", "http://[::2]/",
                               "http://evil.example#@localhost/", "http://evil.example\\@127.0.0.1/"})
        EXPECT_FALSE(LoginSessionController::isSafeCredentialAddress(std::string(unsafe))) << unsafe;
    // Without an address there is no host to judge, and the answer is no.
    EXPECT_FALSE(LoginSessionController::isSafeCredentialAddress(std::nullopt));
}

TEST_F(Login, OfflineAgainstTheRememberedLogin) {
    network = false;
    std::vector<std::pair<std::string, std::string>> asked;
    // The hook answers through posted work, so the log-in has to wait for done. The texts are
    // captured by value because the references may be gone when the work runs.
    tr::controller::ServiceLinks::instance().checkRememberedLogin =
        [&](const std::string& u, const std::string& p, std::function<void(bool)> done) {
            asked.emplace_back(u, p);
            platform::loop::EventLoop::instance().post([done, u, p] { done(u == "tumlet" && p == "pw"); });
        };
    service->performLogin(std::string("tumlet"), std::string("nope"));
    // Lets the posted answer run; before this the attempt has no outcome.
    settle();
    EXPECT_EQ(events, (std::vector<std::string>{"LOGIN_FAILED_EVENT"}));
    service->performLogin(std::string("tumlet"), std::string("pw"));
    settle();
    EXPECT_EQ(events.back(), "LOGIN_SUCCEEDED_EVENT");
    EXPECT_TRUE(service->loggedIn());
    EXPECT_TRUE(wire->sent.empty());  // no call, and no load call without network
    // Two attempts, two questions: the first refusal is not remembered and used for the second
    // attempt.
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(Login, LogoutAlwaysEndsLoggedOut) {
    int forgotten = 0;
    tr::controller::ServiceLinks::instance().forgetCredentials = [&] { ++forgotten; };
    service->performLogin(std::string("tumlet"), std::string("pw"), std::nullopt, false);
    wire->result(ok());
    settle();
    events.clear();
    // The server's answer, whatever it is, completes the log-out.
    service->performLogout(false);
    ASSERT_EQ(wire->sent.back().command, "AccountService.logout");
    // Even a connection that failed counts as an answer, so the member is never kept logged in by
    // a server out of reach.
    wire->status("NetConnection.Call.Failed", "HTTP: Failed (ConnectFailed)");
    settle();
    EXPECT_EQ(events, (std::vector<std::string>{"LOGOUT_EVENT"}));
    EXPECT_FALSE(service->loggedIn());
    EXPECT_FALSE(service->isCommunicationAvailable());
    EXPECT_EQ(forgotten, 1);
    // Logged out and without session: refused by the channel, still completes, no severity-1 report.
    reports.clear();
    service->performLogout(false);
    // No settle() is needed: the channel refuses the call inside makeAMFRequest(), and the log-out
    // completes on that error.
    EXPECT_EQ(events.back(), "LOGOUT_EVENT");
    EXPECT_TRUE(reports.empty());
    // The hook runs on each log-out, also when nobody is logged in, so it must bear being called
    // with nothing left to forget.
    EXPECT_EQ(forgotten, 2);
}
