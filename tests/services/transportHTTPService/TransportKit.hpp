/*
 * Lets a test play the server's side of the transport service. The service gets its connection
 * from a factory that hands out the scripted one, and its calls queue up there until the test ends
 * them. An ending is only posted, so a test makes its request, ends the call, runs settle() and
 * then reads the recorded reports and events. The session, the links and the error listener are
 * shared beyond one fixture, so TearDown puts them back.
 */
#pragma once
// A started transport service on a core with an event bus and a root view
// on the stage, plus a remoting connection whose calls the test answers.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/Report.hpp"
#include "core/Core.hpp"
#include "platform/amf/NetConnection.hpp"
#include "platform/base/Trace.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"
#include "services/transportHTTPService/ServiceUtilityAccessor.hpp"
#include "services/transportHTTPService/TransportHTTPService.hpp"
#include "services/transportHTTPService/controller/ServiceLinks.hpp"
#include "services/transportHTTPService/proxies/AMFServerProxy.hpp"
#include "services/transportHTTPService/serviceObject/TransportAMFServiceObject.hpp"

namespace transportkit {

namespace tr = services::transportHTTPService;
using platform::base::Value;

// Calls are kept until the test ends them; every ending is posted to the
// loop, as a real connection's would be.
class ScriptedConnection : public platform::amf::NetConnection {
public:
    // One remoting call as the service made it. The responder is kept with it so that the test can
    // answer later.
    struct Call {
        uint64_t id;
        std::string uri;
        std::string command;
        std::vector<Value> args;
        platform::amf::Responder responder;
    };
    // Connecting without an address is recorded as "<null>" and leaves the connection closed,
    // since connected() asks only whether there is an address.
    void connect(const std::optional<std::string>& uri) override {
        uri_ = uri;
        connects.push_back(uri.value_or("<null>"));
    }
    void close() override {
        uri_.reset();
        // The calls still open are dropped without an answer; sent and connects keep their history
        // for the test to read.
        open.clear();
    }
    bool connected() const override { return uri_.has_value(); }
    std::optional<std::string> uri() const override { return uri_; }
    uint64_t call(const std::string& command, platform::amf::Responder responder,
                  const std::vector<Value>& args) override {
        // Ids count up from 1, which leaves 0 free for a status that belongs to no call.
        Call c{++next_, uri_.value_or(""), command, args, std::move(responder)};
        // Kept twice: sent is the full history, while open loses the call once it is ended or
        // forgotten.
        sent.push_back(c);
        open.push_back(c);
        return c.id;
    }
    void forget(uint64_t id) override {
        for (auto it = open.begin(); it != open.end(); ++it)
            if (it->id == id) {
                open.erase(it);
                return;
            }
        // Reached only for an id that is not open, such as a call already ended; forgetting an
        // open call just takes it out of the queue.
        forgotten.push_back(id);
    }

    // Ends the oldest open call.
    void result(const Value& body) { end([body](Call& c) { c.responder.result(body); }); }
    void fault(const Value& body) { end([body](Call& c) { c.responder.status(body); }); }
    void status(const std::string& code, const std::string& description) {
        // The posted work holds its own reference, so the connection outlives the wait. This needs
        // the object to be owned by a shared pointer, as the fixture's is.
        auto self = sharedAs<ScriptedConnection>();
        // The status is tied to the oldest open call, or to 0 when there is none. That call leaves
        // the queue, but its responder is not called: the news goes out as an event of the
        // connection instead.
        uint64_t id = open.empty() ? 0 : open.front().id;
        if (!open.empty()) open.pop_front();
        platform::loop::EventLoop::instance().post([self, code, description, id] {
            self->dispatchEvent(platform::amf::NetStatusEvent::make(code, description, id));
        });
    }

    std::vector<std::string> connects;
    std::vector<Call> sent;
    std::deque<Call> open;
    std::vector<uint64_t> forgotten;

private:
    template <class F>
    void end(F f) {
        // Ending a call when none is open is a mistake in the test and is reported as a failure.
        ASSERT_FALSE(open.empty());
        // The call is copied and taken off the queue at once, while its responder runs later from
        // the loop. Closing the connection in between therefore does not stop an answer already
        // posted.
        Call c = open.front();
        open.pop_front();
        platform::loop::EventLoop::instance().post([c, f]() mutable { f(c); });
    }
    std::optional<std::string> uri_;
    uint64_t next_ = 0;
};

// A session record stand-in: any object the reply carries as `session`.
inline Value session(const std::string& id) { return Value::object({{"id", id}}); }
inline Value reply(Value sessionValue, Value result = nullptr) {
    auto o = Value::object();
    // An undefined session leaves the field out altogether, which differs from a session that is
    // there but null. The result is written even when it is null.
    if (!sessionValue.isUndefined()) o.set("session", sessionValue);
    o.set("result", result);
    return o;
}

// Starts the service the way a core would, with fixtures in place of network, page tracking and
// connection, and records what it reports and sends.
struct Transport : ::testing::Test {
    platform::testing::ManualClock clock;
    platform::display::Stage stage{800, 600};
    std::shared_ptr<platform::display::Sprite> root = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<services::eventDispatcherService::EventDispatcherService> bus =
        std::make_shared<services::eventDispatcherService::EventDispatcherService>();
    std::shared_ptr<ScriptedConnection> wire = std::make_shared<ScriptedConnection>();
    std::shared_ptr<tr::TransportHTTPService> service;
    std::vector<std::string> reports;  // "<severity> <message>"
    std::vector<std::string> pages;
    std::vector<std::string> events;
    // Read each time the service asks, so a test can switch it off half-way.
    bool network = true;
    // Kept as a member so that TearDown removes the very listener SetUp added. The cast relies on
    // its being registered for error reports alone.
    platform::events::Listener reportListener{[this](platform::events::Event& e) {
        auto& r = static_cast<base::ReportErrorEvent&>(e);
        reports.push_back(r.severity() + " " + r.errorMessage());
    }};

    void SetUp() override {
        stage.addChild(root);
        core->setParentLoader(root.get());
        core->setVersionNumber("1.0.1");
        // The bus is in the core's table before the transport service is set up and initialised.
        core->services["EventDispatcherService"] = bus;
        tr::ServiceUtilityAccessor::registerSlots();
        auto& links = tr::controller::ServiceLinks::instance();
        // These functions refer to the fixture but live in a shared instance, so TearDown resets
        // it before the fixture is gone.
        links.isNetworkAvailable = [this] { return network; };
        links.trackPageClick = [this](const std::string& p) { pages.push_back(p); };
        base::Report::addEventListener(base::ReportErrorEvent::TYPE_ERROR, reportListener);
        tr::proxies::AMFChannel::ConnectionFactory factory;
        // A fixture that overrides scriptedWire() to return false passes an empty factory, and
        // wire then stays out of play.
        if (scriptedWire()) factory = [this] { return wire; };
        service = std::make_shared<tr::TransportHTTPService>(factory);
        core->services["TransportHTTPService"] = service;
        service->setBaseProperties(core.get(), "TransportHTTPService", 5);
        service->setReadyCallBack(core::interfaces::ReadyCallback([](const std::string&) {}));
        service->coreInit();
        service->init();
        // Added after init(), so events holds only what the service sends once it has started.
        for (const char* t : {"LOGIN_SUCCEEDED_EVENT", "LOGIN_FAILED_EVENT", "LOGOUT_EVENT", "RECEIVE_COMPLETED"})
            service->addEventListener(t, listenerFor(t));
    }
    // Asked in SetUp and not in the constructor, where an override in a derived fixture would not
    // yet be in effect.
    virtual bool scriptedWire() const { return true; }
    void TearDown() override {
        base::Report::removeEventListener(base::ReportErrorEvent::TYPE_ERROR, reportListener);
        tr::controller::ServiceLinks::resetForTests();
        // The session is static; left in place it would make the next test start with a session it
        // never opened.
        tr::serviceObject::TransportAMFServiceObject::CURRENT_SESSION = nullptr;
    }
    platform::events::Listener listenerFor(const std::string& name) {
        // The name is copied into the listener, because the parameter is gone by the time an event
        // comes.
        return platform::events::Listener([this, name](platform::events::Event&) { events.push_back(name); });
    }
    // Runs what has been posted, which is when answers reach their responders; before it, an ended
    // call has had no effect on the service.
    void settle() { clock.runPosted(); }
    // Puts a session in place as a log-in's reply would.
    void haveSession(const std::string& id = "S1") { tr::serviceObject::TransportAMFServiceObject::CURRENT_SESSION = session(id); }
};

}  // namespace transportkit
