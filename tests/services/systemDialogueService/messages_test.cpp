// The world server's messages to the member: the queue of an HTTP reply
// and the system-message records of an AMF reply become boxes, over the
// real transport against loopback servers.
#include <gtest/gtest.h>

#include "services/systemDialogueService/dialogue/FullScreenDialogue.hpp"
#include "services/transportHTTPService/events/TransportHTTPEvent.hpp"
#include "support/DialogueWorld.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/worldServer/WorldServer.hpp"
#include "utilities/pObjectLibrary/amf/event/PSystemMessageEvent.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/PSystemMessage.hpp"

namespace {

using namespace services::systemDialogueService;
using platform::base::Value;
namespace tr = services::transportHTTPService;
namespace records = utilities::pObjectLibrary::amf;

// Builds one event as a reply carries it: the type on the event, the text and icon on the message
// that is its target. The type may be empty, and an award's type is the name of its skin.
Value systemMessage(const std::string& type, const std::string& text) {
    auto message = std::make_shared<records::transportHttpService::PSystemMessage>();
    message->setMessage(text);
    // The tests compare prompts exactly, so a title that found its way into the text would fail
    // them.
    message->setTitle("not shown");
    auto icon = std::make_shared<records::object::PIcon>();
    icon->setIconName("medal");
    message->setIcon(icon);
    auto event = std::make_shared<records::event::PSystemMessageEvent>();
    event->setType(type);
    event->setTarget(message);
    return Value(std::static_pointer_cast<platform::base::Object>(event));
}

// Shared by both kinds of reply. The prompts come in stack order, bottom first, so the last one
// belongs to the box on screen.
struct Messages : ::testing::Test {
    testsupport::DialogueWorld world;
    std::vector<std::string> prompts() {
        std::vector<std::string> out;
        for (auto& w : world.service->popupArray()) out.push_back(w->prompt());
        return out;
    }
};

// Logs in to a loopback world server before each test, so that the calls go out in a real session.
struct AmfMessages : Messages {
    worldserver::WorldServer server;
    void SetUp() override {
        // Name and password have to match those given to performLogin below, or no session comes
        // about.
        server.addAccount({7, "tumlet", "pw", "tok", 0});
        server.start();
        // The server's address exists only after its start, and it is in the registry before the
        // world's services start.
        world.registry->set("service.assets.url", server.url());
        world.start();
        world.transport->setApiDomain(server.url());
        world.transport->performLogin(std::string("tumlet"), std::string("pw"), std::nullopt, false);
        // The log-in is answered through the loop. A fatal failure in SetUp keeps gtest from
        // running the test body, so no test goes on without a session.
        ASSERT_TRUE(world.clock.runUntil([&] { return world.transport->loggedIn(); }));
    }
    // A session call whose reply carries the events; waits for its answer.
    void call(const std::string& method) {
        bool done = false;
        auto o = world.transport->amfServiceObject();
        // Both callbacks set the same flag, so the wait ends whichever way the call is answered;
        // the tests judge by the boxes, not by the answer.
        o->makeAMFRequest(method, tr::interfaces::AMFCallback([&](const tr::AMFResponsePtr&) { done = true; }),
                          tr::interfaces::AMFCallback([&](const tr::AMFResponsePtr&) { done = true; }));
        ASSERT_TRUE(world.clock.runUntil([&] { return done; }));
    }
};

TEST_F(AmfMessages, PlainMessagesAndAwardsBecomeApplicationBoxesTheAwardFirst) {
    // All three events travel in one reply. The first two types lead to plain boxes, and the third
    // names a skin and leads to an award.
    server.addReplyEvents("VozizidOruService.sync", {systemMessage("SystemMessage.update", "First notice"),
                                                     systemMessage("", "Second notice"),
                                                     systemMessage("trophy-award", "A trophy for you!")});
    call("VozizidOruService.sync");
    ASSERT_EQ(world.service->displayedPopupCount(), 3u);
    // The boxes share one modality, so the newest is on top, and the award is the last event in
    // the reply.
    auto shown = std::dynamic_pointer_cast<dialogue::FullScreenDialogue>(world.service->currentDialogueWindow());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->skinName(), "trophy-award");
    EXPECT_EQ(shown->message(), "A trophy for you!");
    // An award keeps its text in message() and leaves the prompt empty, hence the empty string at
    // the end.
    EXPECT_EQ(prompts(), (std::vector<std::string>{"First notice", "Second notice", ""}));
    // Only the two plain boxes are checked; index 2 is the award, which has a type of its own.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(world.service->popupArray()[i]->popupType(), 1u);
        EXPECT_EQ(world.service->popupArray()[i]->modalType(), 2u);
    }
}

TEST_F(AmfMessages, NoBoxWhileBoxesAreRefusedAndNoQueueIsReadFromAnAmfReply) {
    // A message that comes during the refusal is dropped, not kept for later: the count is still 0
    // after boxes are allowed again and another reply has come in.
    world.service->setPopupAllowedFlag(false);
    server.addReplyEvents("VozizidOruService.sync", {systemMessage("", "Lost while refused")});
    call("VozizidOruService.sync");
    EXPECT_EQ(world.service->displayedPopupCount(), 0u);
    world.service->setPopupAllowedFlag(true);
    call("AccountService.load");  // its reply holds a user, never read for a queue
    EXPECT_EQ(world.service->displayedPopupCount(), 0u);
}

TEST_F(AmfMessages, AfterStartUpTheRelayHearsRepliesAfterEveryOtherListener) {
    std::vector<std::string> order;
    // Notes, at the moment it is called, whether the reply's box is already open, which tells if
    // the relay heard the same reply before or after it.
    platform::events::Listener other([&](platform::events::Event&) {
        order.push_back(world.service->displayedPopupCount() ? "other after the box" : "other before the box");
    });
    // The relay has been listening since the world's start, so this listener comes behind it on
    // the first call.
    world.transport->addEventListener(tr::events::TransportHTTPEvent::RECEIVE_COMPLETED, other);
    server.addReplyEvents("VozizidOruService.sync", {systemMessage("", "Hello")});
    call("VozizidOruService.sync");
    // Without this the first call's box would still be open and the second entry would read "after
    // the box" whatever the order.
    world.service->closeAllDisplayedPopups();
    // This event makes the relay move behind the listeners already there, so on the second call
    // the other one runs first.
    world.core->dispatchEvent(std::make_shared<platform::events::Event>(world.core->ALL_CORE_CONTENT_LOADED_EVENT()));
    call("VozizidOruService.sync");
    EXPECT_EQ(order, (std::vector<std::string>{"other after the box", "other before the box"}));
    // The listener refers to locals of this test and has to be gone before they are.
    world.transport->removeEventListener(tr::events::TransportHTTPEvent::RECEIVE_COMPLETED, other);
}

// Answers the transport's HTTP requests with whatever text is in reply. The handler reads that
// field when a request arrives, so a test sets it before calling request().
struct HttpMessages : Messages {
    testsupport::LoopbackHttpServer server;
    std::string reply;
    void SetUp() override {
        // The server matches paths as regular expressions, so the dot is escaped to stand for
        // itself.
        server.post("/index\\.php", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(reply, "text/plain");
        });
        server.start(0);
        world.start();
        world.transport->setApiDomain(server.url("/"));
        // There is no log-in in these tests; the token is simply put in place.
        world.transport->setToken("tok");
    }
    void request() {
        bool done = false;
        auto o = world.transport->httpServiceObject();
        // One listener serves both the completed reply and the failed send, so that an error ends
        // the wait too instead of running it to its limit.
        platform::events::Listener end([&](platform::events::Event&) { done = true; });
        o->addEventListener(tr::events::TransportHTTPEvent::RECEIVE_COMPLETED, end);
        o->addEventListener(tr::events::TransportHTTPEvent::SEND_ERROR, end);
        o->makeRequest("items", "Items(5,15)");
        ASSERT_TRUE(world.clock.runUntil([&] { return done; }));
        o->removeEventListener(tr::events::TransportHTTPEvent::RECEIVE_COMPLETED, end);
        o->removeEventListener(tr::events::TransportHTTPEvent::SEND_ERROR, end);
    }
};

TEST_F(HttpMessages, EveryQueuedMessageBecomesASystemBoxTheLastOnTop) {
    // The message text is encoded twice. Undoing the outer layer leaves One%20and+blank in the
    // attribute, and the second pass turns both %20 and the plus sign into blanks. Two queues hold
    // five messages in all; the one with empty text gives no box, so four are expected.
    reply = "a="
            "%3Cuser%3E%3CsysMsgQueue%3E%3CsysMsg%20m%3D%22One%2520and%2Bblank%22%20i%3D%22http%3A%2F%2Ficons%2Fa.png%22%2F%3E"
            "%3CsysMsg%20m%3D%22Two%22%2F%3E%3C%2FsysMsgQueue%3E%3CsysMsgQueue%3E%3CsysMsg%20m%3D%22Three%22%2F%3E"
            "%3CsysMsg%20m%3D%22%22%2F%3E%3CsysMsg%20m%3D%22Four%22%2F%3E%3C%2FsysMsgQueue%3E%3C%2Fuser%3E";
    request();
    ASSERT_EQ(world.service->displayedPopupCount(), 4u);
    EXPECT_EQ(prompts(), (std::vector<std::string>{"One and blank", "Two", "Three", "Four"}));
    // System boxes show the newest, so the last message of the last queue is on screen and the
    // earlier ones come back as it is closed.
    EXPECT_EQ(world.service->currentDialogueWindow()->prompt(), "Four");
    for (auto& w : world.service->popupArray()) {
        EXPECT_EQ(w->modalType(), 1u);
        EXPECT_EQ(w->popupType(), 1u);
    }
}

TEST_F(HttpMessages, RepliesWithoutAQueueOrWithEventsShowNothing) {
    // The replies are a user without a queue, another root element, an empty queue, and a message
    // that stands under events instead of a queue. Boxes are not closed between rounds, so one
    // opened too many would also fail the rounds after it.
    for (const char* r : {"a=%3Cuser%2F%3E", "a=%3Cother%2F%3E", "a=%3Cuser%3E%3CsysMsgQueue%2F%3E%3C%2Fuser%3E",
                          "a=%3Cuser%3E%3Cevents%3E%3CsysMsg%20m%3D%22x%22%2F%3E%3C%2Fevents%3E%3C%2Fuser%3E"}) {
        reply = r;
        request();
        EXPECT_EQ(world.service->displayedPopupCount(), 0u) << r;
    }
}

}  // namespace
